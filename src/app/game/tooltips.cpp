#include "app/game/tooltips.h"

#include <QCoreApplication>
#include <QTextDocument>

#include "app/game/language.h"

namespace velorim::game {

namespace {

constexpr const char* kSystemLamp =
    QT_TRANSLATE_NOOP("velorim::game",
                      "Verde: funcionando. Amarelo: danificado. Vermelho: destruído ou esgotado. "
                      "Escuro: desconectado ou desligado.");
constexpr const char* kStatusLamp =
    QT_TRANSLATE_NOOP("velorim::game", "Apagado: normal. Amarelo: atenção. Vermelho: falha.");
constexpr const char* kAlert =
    QT_TRANSLATE_NOOP("velorim::game", "Alerta: clique para reconhecê-lo e calar o alarme.");

constexpr TooltipEntry kTooltips[] = {
    {Window::Cockpit, "Command6", -1,
     QT_TRANSLATE_NOOP(
         "velorim::game",
         "GSR: gerenciador de suprimentos e reservas. Ligado, o casulo gasta menos energia. "
         "Clique para ligar ou desligar.")},
    {Window::Cockpit, "Command15", -1,
     QT_TRANSLATE_NOOP(
         "velorim::game",
         "DRA: dispositivo de refrigeração auxiliar. Ligado, o casco esquenta mais devagar, mas o "
         "casulo gasta mais energia. Clique para ligar ou desligar.")},
    {Window::Cockpit, "Command17", -1,
     QT_TRANSLATE_NOOP(
         "velorim::game",
         "QC: queima de combustível de manobra para recarregar as baterias. Cada clique gasta um "
         "pouco do combustível.")},
    {Window::Cockpit, "Command13", -1,
     QT_TRANSLATE_NOOP(
         "velorim::game",
         "Hiperimpulsão do motor principal: cada acionamento freia quase o dobro e gasta quatro "
         "vezes mais energia. Clique para ligar ou desligar.")},
    {Window::Cockpit, "Command16", -1,
     QT_TRANSLATE_NOOP("velorim::game",
                       "Traje pressurizado de manutenção de vida. Ligado, a cabine gasta menos ar "
                       "e o traje usa a "
                       "sua própria reserva (Ar p/ Traje).")},
    {Window::Cockpit, "Command12", -1,
     QT_TRANSLATE_NOOP("velorim::game",
                       "Compressor auxiliar: reaproveita o ar da cabine e reduz o consumo à "
                       "metade, com mais gasto "
                       "de energia. Uma vez ligado, não desliga.")},
    {Window::Cockpit, "Command4", -1,
     QT_TRANSLATE_NOOP(
         "velorim::game",
         "Transfere a carga elétrica dos radiofaróis para as baterias. Sem ela, acaba a "
         "radionavegação. Só funciona uma vez.")},
    {Window::Cockpit, "Command9", -1,
     QT_TRANSLATE_NOOP(
         "velorim::game",
         "Desconecta a unidade de baterias A quando ela está danificada. Uma unidade que funciona "
         "não deve ser desligada.")},
    {Window::Cockpit, "Command10", -1,
     QT_TRANSLATE_NOOP(
         "velorim::game",
         "Desconecta a unidade de baterias B quando ela está danificada. Uma unidade que funciona "
         "não deve ser desligada.")},
    {Window::Cockpit, "Command11", -1,
     QT_TRANSLATE_NOOP(
         "velorim::game",
         "Desconecta a unidade de baterias C quando ela está danificada. Uma unidade que funciona "
         "não deve ser desligada.")},
    {Window::Cockpit, "Command8", -1,
     QT_TRANSLATE_NOOP("velorim::game",
                       "EJETAR: separa o casulo da estação Z-1 e começa a viagem para a Terra.")},
    {Window::Cockpit, "Command19", -1,
     QT_TRANSLATE_NOOP(
         "velorim::game",
         "Dispara o defletor carregado (tecla D): um pulso que repele a radiação. Carregue-o antes "
         "com o botão Defletor.")},
    {Window::Cockpit, "SSRibbon1", -1,
     QT_TRANSLATE_NOOP(
         "velorim::game",
         "Liga e desliga o radar de micrometeoritos. Se um vier em rota de colisão, desvie com as "
         "setas.")},
    {Window::Cockpit, "SSPanel13", -1, kAlert},
    {Window::Cockpit, "Label2", -1, kAlert},
    {Window::Cockpit, "Label11", -1,
     QT_TRANSLATE_NOOP(
         "velorim::game",
         "Linha de mensagens: clique para apagá-la. Cada mensagem fica também no registro.")},
    // The systems panel.
    {Window::Cockpit, "Label24", -1, kSystemLamp},
    {Window::Cockpit, "Label25", -1, kSystemLamp},
    {Window::Cockpit, "Label26", -1, kSystemLamp},
    {Window::Cockpit, "Label29", -1, kSystemLamp},
    {Window::Cockpit, "Label27", -1, kSystemLamp},
    {Window::Cockpit, "Label28", -1, kSystemLamp},
    // The status lamps beside the radar.
    {Window::Cockpit, "SSPanel5", -1, kStatusLamp},
    {Window::Cockpit, "SSPanel2", -1, kStatusLamp},
    {Window::Cockpit, "SSPanel7", -1, kStatusLamp},
    {Window::Cockpit, "SSPanel6", -1, kStatusLamp},
    {Window::Cockpit, "Label1", -1,
     QT_TRANSLATE_NOOP(
         "velorim::game",
         "Verde: radar ligado. Apagado: desligado. Amarelo: sem sinal. Vermelho: destruído.")},
    {Window::Cockpit, "Label19", -1,
     QT_TRANSLATE_NOOP(
         "velorim::game",
         "Verde: traje ligado. Amarelo: pouco ar no traje. Vermelho: o ar do traje acabou.")},
    {Window::Cockpit, "Picture1", -1,
     QT_TRANSLATE_NOOP("velorim::game",
                       "Câmera de ré.\nEspaço: motor principal (freia).\nSetas: jatos de atitude. "
                       "Z: jato dianteiro.\nD: dispara o defletor.\nF1: ajuda. F3: manual de "
                       "voo.\nP ou Pause: pausa; de novo, continua.")},
};

}  // namespace

std::span<const TooltipEntry> tooltipEntries() {
  return kTooltips;
}

QString tooltipFor(Window w, const Control& c) {
  const TooltipEntry* e = findEntry(tooltipEntries(), w, c);
  if (!e) return QString();
  // As rich text, which a tooltip wraps to a width of its font's.
  return Qt::convertFromPlainText(gameText("velorim::game", e->text), Qt::WhiteSpaceNormal);
}

}  // namespace velorim::game
