<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>velorim</name>
    <message>
        <source>Velocidade. Horizontal = %1</source>
        <translation>Horiz. speed = %1</translation>
    </message>
    <message>
        <source>Velocidade. Vertical = %1</source>
        <translation>Vert. speed = %1</translation>
    </message>
    <message>
        <source>Altitude = %1 Km</source>
        <translation>Altitude = %1 km</translation>
    </message>
    <message>
        <source>Combustível de manobra :%1 L</source>
        <translation>Manoeuvre fuel: %1 L</translation>
    </message>
    <message>
        <source>Velocidade adiante =%1 Km/h</source>
        <translation>Forward speed =%1 km/h</translation>
    </message>
    <message>
        <source>Plano orbital: %1</source>
        <translation>Orbital plane: %1</translation>
    </message>
    <message>
        <source>Ângulo de abordagem: %1</source>
        <translation>Approach angle: %1</translation>
    </message>
    <message>
        <source>Carga sist. elétrico%1 Amperes</source>
        <translation>Electrical load %1 A</translation>
    </message>
    <message>
        <source>Tanque 1 -%1 Litros</source>
        <translation>Tank 1 - %1 litres</translation>
    </message>
    <message>
        <source>Tanque 2 -%1 Litros</source>
        <translation>Tank 2 - %1 litres</translation>
    </message>
    <message>
        <source>Tanque 3 -%1 Litros</source>
        <translation>Tank 3 - %1 litres</translation>
    </message>
    <message>
        <source>Unable to open document (%1)</source>
        <translation>Unable to open document (%1)</translation>
    </message>
    <message>
        <source>Erro no sinal de radionaveg.</source>
        <translation>Radio nav signal error.</translation>
    </message>
    <message>
        <source>Perda de inércia do acelerômetro horizontal</source>
        <translation>Horizontal accelerometer lost inertia</translation>
    </message>
    <message>
        <source>Perda de inércia do acelerômetro vertical</source>
        <translation>Vertical accelerometer lost inertia</translation>
    </message>
    <message>
        <source>carga nas baterías em nível crítico.</source>
        <translation>battery charge critical.</translation>
    </message>
    <message>
        <source>Alerta !!! A nave não possui mais controle direcional !</source>
        <translation>Alert!!! No directional control left!</translation>
    </message>
    <message>
        <source>Sem pressão nos propelentes.</source>
        <translation>No propellant pressure.</translation>
    </message>
    <message>
        <source>Alijamento compulsório de combustível executado !</source>
        <translation>Forced fuel jettison done!</translation>
    </message>
    <message>
        <source>Dados de navegação</source>
        <translation>Navigation data</translation>
    </message>
    <message>
        <source>Altitude fora do alcance</source>
        <translation>Altitude out of range</translation>
    </message>
    <message>
        <source>Altitude não detectável</source>
        <translation>Altitude not detectable</translation>
    </message>
    <message>
        <source>A altitude está além do limite dos sensores de distância da nave.</source>
        <translation>Altitude beyond the range of the pod&apos;s sensors.</translation>
    </message>
    <message>
        <source>Velocidade excessiva! A blindagem não suporta reentrada a mais de 30.000 Km/h.</source>
        <translation>Too fast! The shields cannot take re-entry above 30,000 km/h.</translation>
    </message>
    <message>
        <source> --------------- Sem radiotelemetria.</source>
        <translation> --------------- No radio telemetry.</translation>
    </message>
    <message>
        <source>Sensores registram forte anomalia dimensional !</source>
        <translation>Sensors read a strong dimensional anomaly!</translation>
    </message>
    <message>
        <source>Sensores de trajetória: nulos.</source>
        <translation>Trajectory sensors: dead.</translation>
    </message>
    <message>
        <source>Raditelemetria incapaz de operar</source>
        <translation>Radio telemetry down</translation>
    </message>
    <message>
        <source>Sistema de manutenção de vida do traje pressurizado está vazio.</source>
        <translation>Pressure suit life support is empty.</translation>
    </message>
    <message>
        <source>Área da cabine contaminada por radiação !</source>
        <translation>Cabin contaminated by radiation!</translation>
    </message>
    <message>
        <source>Estão havendo falhas no sistema elétrico !</source>
        <translation>Electrical system failing!</translation>
    </message>
    <message>
        <source>Sistemas danificados pela radiação !</source>
        <translation>Systems damaged by radiation!</translation>
    </message>
    <message>
        <source>Sistemas digitais avariados.</source>
        <translation>Digital systems damaged.</translation>
    </message>
    <message>
        <source>Algumas seqüências lógicas do computador estão avariadas.</source>
        <translation>Some of the computer&apos;s logic sequences are damaged.</translation>
    </message>
    <message>
        <source>Curto circuíto nos painéis externos.</source>
        <translation>Short circuit in the outer panels.</translation>
    </message>
    <message>
        <source>Ejeção realizada, em curso para a Terra.</source>
        <translation>Ejected. On course for Earth.</translation>
    </message>
    <message>
        <source>Estatus de engate</source>
        <translation>Docking status</translation>
    </message>
    <message>
        <source>Manutenção das reservas por</source>
        <translation>Reserves kept up by</translation>
    </message>
    <message>
        <source>suprimento da estação Z-1</source>
        <translation>supply from station Z-1</translation>
    </message>
    <message>
        <source>Orbitando a Terra à aprox. </source>
        <translation>Orbiting Earth at approx. </translation>
    </message>
    <message>
        <source>48.000 Km de distância.</source>
        <translation>48,000 km out.</translation>
    </message>
    <message>
        <source>Órbita heliossincrônica padrão.</source>
        <translation>Standard Sun-synchronous orbit.</translation>
    </message>
    <message>
        <source>Cordão umbilical ativado e funcional</source>
        <translation>Umbilical active and working</translation>
    </message>
    <message>
        <source>Sistemas hidráulicos operacionais</source>
        <translation>Hydraulics operational</translation>
    </message>
    <message>
        <source>Sistemas digitais: operativos</source>
        <translation>Digital systems: up</translation>
    </message>
    <message>
        <source>Pressão nos propelentes: OK</source>
        <translation>Propellant pressure: OK</translation>
    </message>
    <message>
        <source>Sistemas de refrigeração: OK</source>
        <translation>Cooling systems: OK</translation>
    </message>
    <message>
        <source>Sensores de trajetória: OK</source>
        <translation>Trajectory sensors: OK</translation>
    </message>
    <message>
        <source>Sistema de radiotelemetria: OK</source>
        <translation>Radio telemetry: OK</translation>
    </message>
    <message>
        <source>Pára-quedas de pouso: OK</source>
        <translation>Landing parachute: OK</translation>
    </message>
    <message>
        <source>Controle ambiental: OK</source>
        <translation>Environment control: OK</translation>
    </message>
    <message>
        <source>Sistema de radionavegação: OK</source>
        <translation>Radio navigation: OK</translation>
    </message>
    <message>
        <source>Integrar computador</source>
        <translation>Merge computer</translation>
    </message>
    <message>
        <source>Traje pr.</source>
        <translation>P. suit</translation>
    </message>
    <message>
        <source>Defletor</source>
        <translation>Deflect.</translation>
    </message>
    <message>
        <source>Compr. de ar aux.</source>
        <translation>Aux. air compr.</translation>
    </message>
    <message>
        <source>HiperImpulso</source>
        <translation>HyperBoost</translation>
    </message>
    <message>
        <source>Bat. Carga aux.</source>
        <translation>Aux. bat. charge</translation>
    </message>
    <message>
        <source>GSR</source>
        <translation>SRM</translation>
    </message>
    <message>
        <source>DRA</source>
        <translation>ACU</translation>
    </message>
    <message>
        <source>&amp;D</source>
        <translation>&amp;D</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>QC</source>
        <translation>FB</translation>
    </message>
    <message>
        <source>Naveg.</source>
        <translation>Nav.</translation>
    </message>
    <message>
        <source>Controle Geral</source>
        <translation>Main Control</translation>
    </message>
    <message>
        <source>Som</source>
        <translation>Snd</translation>
    </message>
    <message>
        <source>Casco externo</source>
        <translation>Outer hull</translation>
    </message>
    <message>
        <source>Propulsor principal</source>
        <translation>Main engine</translation>
    </message>
    <message>
        <source>Perda de pressão</source>
        <translation>Pressure loss</translation>
    </message>
    <message>
        <source>Apoio à vida</source>
        <translation>Life support</translation>
    </message>
    <message>
        <source>RADAR</source>
        <translation>RADAR</translation>
    </message>
    <message>
        <source>Traje ativo</source>
        <translation>Suit on</translation>
    </message>
    <message>
        <source>Ângulo de reentrada incorreto</source>
        <translation>Wrong re-entry angle</translation>
    </message>
    <message>
        <source>Unid. de baterias A</source>
        <translation>Battery unit A</translation>
    </message>
    <message>
        <source>Unid. de baterias B</source>
        <translation>Battery unit B</translation>
    </message>
    <message>
        <source>Unid. de baterias C</source>
        <translation>Battery unit C</translation>
    </message>
    <message>
        <source>Radiofaróis</source>
        <translation>Radio beacons</translation>
    </message>
    <message>
        <source>Sistemas hidráulicos</source>
        <translation>Hydraulics</translation>
    </message>
    <message>
        <source>Blindagens térmicas</source>
        <translation>Heat shields</translation>
    </message>
    <message>
        <source>Atividade solar muito intensa</source>
        <translation>Very high solar activity</translation>
    </message>
    <message>
        <source>RADIAÇÃO na cabine</source>
        <translation>RADIATION in cabin</translation>
    </message>
    <message>
        <source>ALERTA</source>
        <translation>ALERT</translation>
    </message>
    <message>
        <source>ERRO</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Ajuda do Velorim.</source>
        <translation>Velorim help.</translation>
    </message>
    <message>
        <source>Para acionar o motor principal use a barra de espaço e os botões direcionais do teclado para acionar os motores de atitude.
O objetivo do jogo é se ejetar de uma estação espacial condenada e reentrar na Terra em um Velorim.
Os detalhes técnicos de funcionamento da nave são &quot;próximos&quot; ao real.
É evidente que muitos fatores foram modificados para tornar o jogo mais desafiador.
O defletor serve para, por meio de um forte pulso eletromagnético, repelir as partículas ionizadas provenientes do vento solar ou dos cinturões de radiação da Terra ( medidos pelo solarímetro ).
Para acionar o defletor depois que ele estiver carregado, clique sobre o botão &quot;D&quot; na lateral do visor externo ou pressione a tecla &quot;D&quot;.
	Boa viagem !</source>
        <translation>Fire the main engine with the space bar, and the attitude jets with the arrow keys.
The aim of the game: eject from a doomed space station and re-enter the Earth in a Velorim.
The pod works &quot;close&quot; to the real thing.
Of course, much has been changed to make the game harder.
The deflector fires a strong electromagnetic pulse that repels the ionised particles of the solar wind and of the Earth&apos;s radiation belts (read on the solarimeter).
To fire the deflector once it is charged, click the &quot;D&quot; button beside the camera view or press the &quot;D&quot; key.
	Have a good trip!</translation>
    </message>
    <message>
        <source>Web Access</source>
        <translation>Web Access</translation>
    </message>
    <message>
        <source>Inicia</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Sai do jogo</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Finalizar</source>
        <translation>End game</translation>
    </message>
    <message>
        <source>Sobre o Velorim</source>
        <translation>About Velorim</translation>
    </message>
    <message>
        <source>Contato:</source>
        <translation>Contact:</translation>
    </message>
    <message>
        <source>Este programa é gratuito. Você pode copiá-lo e distribuí-lo livremente, sem alterações e sem cobrar por isso. Novidades, dicas e novas versões estão nas páginas abaixo: visite-nos!</source>
        <translation>This program is free. You may copy it and hand it on freely, unchanged and free of charge. News, tips and new versions are on the pages below: come and visit!</translation>
    </message>
    <message>
        <source>Um jogo desenvolvido por</source>
        <translation>A game by</translation>
    </message>
    <message>
        <source>Equipe Velorim</source>
        <translation>Team Velorim</translation>
    </message>
    <message>
        <source>Edição de 2026</source>
        <translation>2026 edition</translation>
    </message>
    <message>
        <source>© 2026 Equipe Velorim</source>
        <translation>© 2026 Team Velorim</translation>
    </message>
    <message>
        <source>Mais jogos da Equipe Velorim nas páginas acima.</source>
        <translation>More games by Team Velorim on the pages above.</translation>
    </message>
    <message>
        <source>Não há energia suficiente para ativar o defletor.</source>
        <translation>Not enough power to arm the deflector.</translation>
    </message>
    <message>
        <source>Carregando bancos de energia do defletor de radiação.</source>
        <translation>Charging the radiation deflector&apos;s power banks.</translation>
    </message>
    <message>
        <source>Efetuado disparo de hiperpulso defletor.</source>
        <translation>Deflector hyperpulse fired.</translation>
    </message>
    <message>
        <source>Sistema de hiperimpulsão do motor principal ativado !</source>
        <translation>Main engine hyperboost on!</translation>
    </message>
    <message>
        <source>Sistema de Hiperimpulsão do motor principal desativado.</source>
        <translation>Main engine hyperboost off.</translation>
    </message>
    <message>
        <source>Gerenciador de suprimentos e reservas ativado.</source>
        <translation>Supply and reserve manager on.</translation>
    </message>
    <message>
        <source>Gerenciador de suprimentos e reservas desativado.</source>
        <translation>Supply and reserve manager off.</translation>
    </message>
    <message>
        <source>Dispositivo de refrigeração auxiliar ativado</source>
        <translation>Auxiliary cooling unit on</translation>
    </message>
    <message>
        <source>Dispositivo de refrigeração auxiliar desativado</source>
        <translation>Auxiliary cooling unit off</translation>
    </message>
    <message>
        <source>Traje pressurizado de manutenção de vida ativado.</source>
        <translation>Life-support pressure suit on.</translation>
    </message>
    <message>
        <source>Traje pressurizado de manutenção de vida desativado.</source>
        <translation>Life-support pressure suit off.</translation>
    </message>
    <message>
        <source>Compressor auxiliar para reutilização de ar ativado.</source>
        <translation>Auxiliary air recycling compressor on.</translation>
    </message>
    <message>
        <source>Baterias com máxima recarga possível.</source>
        <translation>Batteries charged as full as they go.</translation>
    </message>
    <message>
        <source>Realizada queima de combustível para geração de energia.</source>
        <translation>Fuel burnt for power.</translation>
    </message>
    <message>
        <source>A unidade de baterias &quot;A&quot; foi desconectada.</source>
        <translation>Battery unit &quot;A&quot; disconnected.</translation>
    </message>
    <message>
        <source>A unidade de baterias &quot;B&quot; foi desconectada.</source>
        <translation>Battery unit &quot;B&quot; disconnected.</translation>
    </message>
    <message>
        <source>A unidade de baterias &quot;C&quot; foi desconectada.</source>
        <translation>Battery unit &quot;C&quot; disconnected.</translation>
    </message>
    <message>
        <source>Carga elétrica dos radiofaróis transferida para o sistema principal.</source>
        <translation>Radio beacons&apos; charge moved to the main system.</translation>
    </message>
    <message>
        <source>Sist. de radiotelemetria desativado.</source>
        <translation>Radio telemetry switched off.</translation>
    </message>
    <message>
        <source>Seqüência de testes 1</source>
        <translation>Test sequence 1</translation>
    </message>
    <message>
        <source>---------------------- Reservas de ar</source>
        <translation>---------------------- Air reserves</translation>
    </message>
    <message>
        <source>Seqüência de testes 2</source>
        <translation>Test sequence 2</translation>
    </message>
    <message>
        <source>Motor principal não operacional</source>
        <translation>Main engine not operational</translation>
    </message>
    <message>
        <source>Motor principal : OK</source>
        <translation>Main engine: OK</translation>
    </message>
    <message>
        <source>Motores de manobra :  -</source>
        <translation>Manoeuvre jets:  -</translation>
    </message>
    <message>
        <source>Motores de manobra : OK</source>
        <translation>Manoeuvre jets: OK</translation>
    </message>
    <message>
        <source>Equip. autom. de controle : OK</source>
        <translation>Auto control gear: OK</translation>
    </message>
    <message>
        <source>Erro nos acelerômetros posicionais</source>
        <translation>Position accelerometer error</translation>
    </message>
    <message>
        <source>Seqüência de testes 3</source>
        <translation>Test sequence 3</translation>
    </message>
    <message>
        <source>Sistema de ejeção : OK</source>
        <translation>Ejection system: OK</translation>
    </message>
    <message>
        <source>Travas de liberação alijadas</source>
        <translation>Release latches jettisoned</translation>
    </message>
    <message>
        <source>Monitores da atividade solar: OK </source>
        <translation>Solar activity monitors: OK </translation>
    </message>
    <message>
        <source>Sistema secundário de máquinas: OK</source>
        <translation>Secondary machinery: OK</translation>
    </message>
    <message>
        <source>Efetuada a integração dos circuitos bons do computador para navegação.</source>
        <translation>The computer&apos;s good circuits merged for navigation.</translation>
    </message>
    <message>
        <source>Não há circuitos bons para fazer integração</source>
        <translation>No good circuits left to merge</translation>
    </message>
    <message>
        <source>Defletor carregado e em prontidão.</source>
        <translation>Deflector charged and ready.</translation>
    </message>
    <message>
        <source>O oxigênio está no fim !</source>
        <translation>Oxygen running out!</translation>
    </message>
    <message>
        <source>Fim do ar da cabine - passando para traje pressurizado.</source>
        <translation>Cabin air gone - switching to the pressure suit.</translation>
    </message>
    <message>
        <source>Rompimento do casco por colisão com micrometeorito. Perda de pressão na cabine !</source>
        <translation>Hull breached by a micrometeorite. Cabin losing pressure!</translation>
    </message>
    <message>
        <source>Controle ambiental destruído.</source>
        <translation>Environment control destroyed.</translation>
    </message>
    <message>
        <source>Perda de suprimento pela unidade de baterias &quot;A&quot; </source>
        <translation>Battery unit &quot;A&quot; losing supply </translation>
    </message>
    <message>
        <source>Sistema de propulsores de controle de atitude destruído.</source>
        <translation>Attitude control jets destroyed.</translation>
    </message>
    <message>
        <source>Sist. hidráulico danificado.</source>
        <translation>Hydraulics damaged.</translation>
    </message>
    <message>
        <source>Sistema de exaustão térmica e dutos de ar avariados</source>
        <translation>Heat exhaust and air ducts damaged</translation>
    </message>
    <message>
        <source>Controle ambiental inoperante.</source>
        <translation>Environment control down.</translation>
    </message>
    <message>
        <source>Dano no Sist. de refrigeração</source>
        <translation>Cooling system damaged</translation>
    </message>
    <message>
        <source>Perda de sinal do radar.</source>
        <translation>Radar signal lost.</translation>
    </message>
    <message>
        <source>Algumas baterias da unidade B estão vazando.</source>
        <translation>Some batteries in unit B are leaking.</translation>
    </message>
    <message>
        <source>Pára-quedas de pouso destruído.</source>
        <translation>Landing parachute destroyed.</translation>
    </message>
    <message>
        <source>Sistemas de reingresso danificados pelo calor.</source>
        <translation>Re-entry systems damaged by heat.</translation>
    </message>
    <message>
        <source>Controles da blindagem térmica deixaram de responder.</source>
        <translation>Heat shield controls not responding.</translation>
    </message>
    <message>
        <source>Transmissão de telemetria completada.</source>
        <translation>Telemetry transmission complete.</translation>
    </message>
    <message>
        <source>Pane na turbina de admissão do motor principal.</source>
        <translation>Main engine intake turbine failure.</translation>
    </message>
    <message>
        <source>Sangrando tanques de pressurização para nivelar pressão.</source>
        <translation>Bleeding pressure tanks to level pressure.</translation>
    </message>
    <message>
        <source>Forte estática nas antenas de comunicação - tentando compensar.</source>
        <translation>Heavy static on the comms antennas - compensating.</translation>
    </message>
    <message>
        <source>Falha de sistema - Erro na leitura de dados vitais.</source>
        <translation>System failure - error reading vital data.</translation>
    </message>
    <message>
        <source>Super-aquecimento nos circuitos internos - sistema automático de correção ativado.</source>
        <translation>Inner circuits overheating - automatic correction on.</translation>
    </message>
    <message>
        <source>Registrada transmissão de telemetria - Contato com a Terra perfeito.</source>
        <translation>Telemetry sent - contact with Earth perfect.</translation>
    </message>
    <message>
        <source>Sensores de trajetória não conseguem obter registros precisos.</source>
        <translation>Trajectory sensors cannot get accurate readings.</translation>
    </message>
    <message>
        <source>Seqüência de autoteste completa - iniciando nova checagem.</source>
        <translation>Self-test complete - starting a new check.</translation>
    </message>
    <message>
        <source>Turbina de geração de energia danificada!</source>
        <translation>Power generation turbine damaged!</translation>
    </message>
    <message>
        <source>Alerta de colisão !</source>
        <translation>Collision alert!</translation>
    </message>
    <message>
        <source>Verde: funcionando. Amarelo: danificado. Vermelho: destruído ou esgotado. Escuro: desconectado ou desligado.</source>
        <translation>Green: working. Yellow: damaged. Red: destroyed or spent. Dark: disconnected or off.</translation>
    </message>
    <message>
        <source>Apagado: normal. Amarelo: atenção. Vermelho: falha.</source>
        <translation>Dark: normal. Yellow: caution. Red: failure.</translation>
    </message>
    <message>
        <source>Alerta: clique para reconhecê-lo e calar o alarme.</source>
        <translation>Alert: click to acknowledge it and silence the alarm.</translation>
    </message>
    <message>
        <source>GSR: gerenciador de suprimentos e reservas. Ligado, o casulo gasta menos energia. Clique para ligar ou desligar.</source>
        <translation>SRM: supply and reserve manager. On, the pod uses less power. Click to switch on or off.</translation>
    </message>
    <message>
        <source>DRA: dispositivo de refrigeração auxiliar. Ligado, o casco esquenta mais devagar, mas o casulo gasta mais energia. Clique para ligar ou desligar.</source>
        <translation>ACU: auxiliary cooling unit. On, the hull heats up more slowly, but the pod uses more power. Click to switch on or off.</translation>
    </message>
    <message>
        <source>QC: queima de combustível de manobra para recarregar as baterias. Cada clique gasta um pouco do combustível.</source>
        <translation>FB: fuel burn, manoeuvring fuel burnt to recharge the batteries. Each click uses a little fuel.</translation>
    </message>
    <message>
        <source>Hiperimpulsão do motor principal: cada acionamento freia quase o dobro e gasta quatro vezes mais energia. Clique para ligar ou desligar.</source>
        <translation>Main engine hyperboost: each burn brakes nearly twice as hard and uses four times the power. Click to switch on or off.</translation>
    </message>
    <message>
        <source>Traje pressurizado de manutenção de vida. Ligado, a cabine gasta menos ar e o traje usa a sua própria reserva (Ar p/ Traje).</source>
        <translation>Life-support pressure suit. On, the cabin uses less air and the suit draws on its own supply (Suit air).</translation>
    </message>
    <message>
        <source>Compressor auxiliar: reaproveita o ar da cabine e reduz o consumo à metade, com mais gasto de energia. Uma vez ligado, não desliga.</source>
        <translation>Auxiliary compressor: recycles the cabin air and halves its use, at a cost in power. Once on, it stays on.</translation>
    </message>
    <message>
        <source>Transfere a carga elétrica dos radiofaróis para as baterias. Sem ela, acaba a radionavegação. Só funciona uma vez.</source>
        <translation>Moves the radio beacons&apos; charge to the batteries. Without it, radio navigation ends. Works once only.</translation>
    </message>
    <message>
        <source>Desconecta a unidade de baterias A quando ela está danificada. Uma unidade que funciona não deve ser desligada.</source>
        <translation>Disconnects battery unit A when it is damaged. A working unit must not be switched off.</translation>
    </message>
    <message>
        <source>Desconecta a unidade de baterias B quando ela está danificada. Uma unidade que funciona não deve ser desligada.</source>
        <translation>Disconnects battery unit B when it is damaged. A working unit must not be switched off.</translation>
    </message>
    <message>
        <source>Desconecta a unidade de baterias C quando ela está danificada. Uma unidade que funciona não deve ser desligada.</source>
        <translation>Disconnects battery unit C when it is damaged. A working unit must not be switched off.</translation>
    </message>
    <message>
        <source>EJETAR: separa o casulo da estação Z-1 e começa a viagem para a Terra.</source>
        <translation>EJECT: cuts the pod loose from station Z-1 and starts the trip to Earth.</translation>
    </message>
    <message>
        <source>Dispara o defletor carregado (tecla D): um pulso que repele a radiação. Carregue-o antes com o botão Defletor.</source>
        <translation>Fires the charged deflector (D key): a pulse that repels the radiation. Charge it first with the Deflect. button.</translation>
    </message>
    <message>
        <source>Liga e desliga o radar de micrometeoritos. Se um vier em rota de colisão, desvie com as setas.</source>
        <translation>Switches the micrometeorite radar on and off. If one is on a collision course, dodge it with the arrow keys.</translation>
    </message>
    <message>
        <source>Linha de mensagens: clique para apagá-la. Cada mensagem fica também no registro.</source>
        <translation>Message line: click to clear it. Every message is also kept in the log.</translation>
    </message>
    <message>
        <source>Verde: radar ligado. Apagado: desligado. Amarelo: sem sinal. Vermelho: destruído.</source>
        <translation>Green: radar on. Dark: off. Yellow: no signal. Red: destroyed.</translation>
    </message>
    <message>
        <source>Verde: traje ligado. Amarelo: pouco ar no traje. Vermelho: o ar do traje acabou.</source>
        <translation>Green: suit on. Yellow: suit air low. Red: suit air gone.</translation>
    </message>
    <message>
        <source>Câmera de ré.
Espaço: motor principal (freia).
Setas: jatos de atitude. Z: jato dianteiro.
D: dispara o defletor.
F1: ajuda. F3: manual de voo.
P ou Pause: pausa; de novo, continua.</source>
        <translation>Rear camera.
Space: main engine (brakes).
Arrows: attitude jets. Z: forward jet.
D: fires the deflector.
F1: help. F3: flight manual.
P or Pause: pause; again, go on.</translation>
    </message>
</context>
<context>
    <name>velorim::art</name>
    <message>
        <source>Ar p/ Traje</source>
        <translation>Suit air</translation>
    </message>
    <message>
        <source>CÂMERA DE RÉ</source>
        <translation>REAR CAMERA</translation>
    </message>
    <message>
        <source>Deflet.</source>
        <translation>Defl.</translation>
    </message>
    <message>
        <source>Sem áudio</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Tanques de ar</source>
        <translation>Air tanks</translation>
    </message>
    <message>
        <source>Desativar
circuitos
elétricos</source>
        <translation>Cut
electrical
circuits</translation>
    </message>
    <message>
        <source>Reserva de propelente de manobra</source>
        <translation>Manoeuvring propellant reserve</translation>
    </message>
    <message>
        <source>Baterias</source>
        <translation>Batteries</translation>
    </message>
    <message>
        <source>Visualizador
de propulsão</source>
        <translation>Thruster
display</translation>
    </message>
    <message>
        <source>Temperatura do casco externo</source>
        <translation>Outer hull temperature</translation>
    </message>
    <message>
        <source>Radionavegação</source>
        <translation>Radio navigation</translation>
    </message>
    <message>
        <source>Alinhamento</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Consumo elétrico</source>
        <translation>Power use</translation>
    </message>
    <message>
        <source>EJETAR</source>
        <translation>EJECT</translation>
    </message>
    <message>
        <source>Casulo</source>
        <translation>Pod</translation>
    </message>
    <message>
        <source>Giroscópios</source>
        <translation>Gyroscopes</translation>
    </message>
    <message>
        <source>Solarímetro</source>
        <translation>Solarimeter</translation>
    </message>
    <message>
        <source>Reserva do motor principal</source>
        <translation>Main engine propellant</translation>
    </message>
    <message>
        <source>Computador de sistema</source>
        <translation>System computer</translation>
    </message>
    <message>
        <source>Seqüência de testes</source>
        <translation>Test sequence</translation>
    </message>
    <message>
        <source>Compressão de tempo</source>
        <translation>Time compression</translation>
    </message>
    <message>
        <source>FUGA DA ESTAÇÃO ORBITAL Z-1</source>
        <translation>ESCAPE FROM ORBITAL STATION Z-1</translation>
    </message>
    <message>
        <source>Maior dificuldade</source>
        <translation>Harder</translation>
    </message>
    <message>
        <source>Use as teclas direcionais para controlar a atitude da nave e barra de espaço para acionar o propulsor principal.</source>
        <translation>Steer the pod&apos;s attitude with the arrow keys and fire the main engine with the space bar.</translation>
    </message>
    <message>
        <source>No espaço</source>
        <translation>In space</translation>
    </message>
    <message>
        <source>Sua última esperança de vida !</source>
        <translation>Your last hope of life!</translation>
    </message>
    <message>
        <source>Desenvolvido pela equipe Velorim  ·  arte gerada por código</source>
        <translation>Made by Team Velorim  ·  art drawn by code</translation>
    </message>
    <message>
        <source>Para retornar clique sobre este painel</source>
        <translation>Click this panel to go back</translation>
    </message>
</context>
<context>
    <name>velorim::endings</name>
    <message>
        <source>Você morreu por extinção das reservas de força !</source>
        <translation>You died: the power reserves ran out!</translation>
    </message>
    <message>
        <source>Fim de oxigênio</source>
        <translation>Out of oxygen</translation>
    </message>
    <message>
        <source>Você morreu pois os tanques de pressão explodiram o casulo !</source>
        <translation>You died: the pressure tanks blew the pod apart!</translation>
    </message>
    <message>
        <source>Os tanques de pressão explodiram devido ao calor e você morreu !</source>
        <translation>The pressure tanks exploded in the heat, and you died!</translation>
    </message>
    <message>
        <source>Houve uma explosão nas máquinas do casulo, que foi destroçado e você morreu.</source>
        <translation>The pod&apos;s machinery exploded, the pod was torn apart and you died.</translation>
    </message>
    <message>
        <source>Parabéns, você conseguiu reentrar com êxito !</source>
        <translation>Congratulations, you re-entered safely!</translation>
    </message>
    <message>
        <source>Você foi destruído no reingresso !</source>
        <translation>You were destroyed on re-entry!</translation>
    </message>
</context>
<context>
    <name>velorim::game</name>
    <message>
        <source>idioma desconhecido &apos;%1&apos; (há: %2)</source>
        <translation>unknown language &apos;%1&apos; (there are: %2)</translation>
    </message>
    <message>
        <source>o idioma do jogo</source>
        <translation>the game&apos;s own</translation>
    </message>
    <message>
        <source>Idioma: %1 (%2); há: %3.</source>
        <translation>Language: %1 (%2); available: %3.</translation>
    </message>
    <message>
        <source>Seus voos, com gráficos (F2)</source>
        <translation>Your flights, with charts (F2)</translation>
    </message>
    <message>
        <source>Diário de bordo (F2)</source>
        <translation>Flight log (F2)</translation>
    </message>
    <message>
        <source>Difícil</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Este voo não pode ser refeito.</source>
        <translation>This flight cannot be rebuilt.</translation>
    </message>
    <message>
        <source>quando uma mensagem foi fechada</source>
        <translation>when a message was closed</translation>
    </message>
    <message>
        <source>quando um endereço da internet foi aberto</source>
        <translation>when a web address was opened</translation>
    </message>
    <message>
        <source>quando o jogo foi encerrado</source>
        <translation>when the game was ended</translation>
    </message>
    <message>
        <source>com o passar do tempo</source>
        <translation>as time went by</translation>
    </message>
    <message>
        <source>Este voo não pode ser refeito: aos %1 de voo, %2, o jogo deixou de seguir a gravação. Sem refazê-lo não há gráficos nem reprodução; o resumo na lista continua valendo, e a gravação ainda pode ser exportada.</source>
        <translation>This flight cannot be rebuilt: at %1 into the flight, %2, the game stopped following the recording. Without rebuilding it there are no charts and no replay; the summary in the list still holds, and the recording can still be exported.</translation>
    </message>
    <message>
        <source>Diário de bordo — Velorim</source>
        <translation>Flight log — Velorim</translation>
    </message>
    <message>
        <source>Voos</source>
        <translation>Flights</translation>
    </message>
    <message>
        <source>Reentradas com êxito primeiro, da menor velocidade final; depois os outros voos, do mais recente.</source>
        <translation>Safe re-entries first, lowest final speed first; then the other flights, newest first.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Modo</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Fim</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Veloc. final</source>
        <translation>Final speed</translation>
    </message>
    <message>
        <source>Reproduzir</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>Exportar gráficos…</source>
        <translation>Export charts…</translation>
    </message>
    <message>
        <source>Exportar gravação…</source>
        <translation>Export recording…</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ilegível</source>
        <translation>Unreadable</translation>
    </message>
    <message>
        <source>Nenhum voo gravado ainda. Jogue uma partida: cada voo fica guardado aqui.</source>
        <translation>No flights recorded yet. Play a game: every flight is kept here.</translation>
    </message>
    <message>
        <source>Os gráficos deste voo não podem ser calculados: a gravação vai além do que o Diário de bordo consegue refazer.</source>
        <translation>The charts of this flight cannot be computed: the recording goes beyond what the flight log can rebuild.</translation>
    </message>
    <message>
        <source>Detalhe técnico: </source>
        <translation>Technical detail: </translation>
    </message>
    <message>
        <source>Há uma partida em andamento: “Reproduzir” volta a funcionar quando ela terminar.</source>
        <translation>A game is in progress: “Replay” works again once it ends.</translation>
    </message>
    <message>
        <source>Este voo não pode ser reproduzido.</source>
        <translation>This flight cannot be replayed.</translation>
    </message>
    <message>
        <source>Reproduz o voo nas janelas do jogo.</source>
        <translation>Replays the flight in the game&apos;s windows.</translation>
    </message>
    <message>
        <source>não há gráficos deste voo</source>
        <translation>this flight has no charts</translation>
    </message>
    <message>
        <source>Velorim — Diário de bordo</source>
        <translation>Velorim — Flight log</translation>
    </message>
    <message>
        <source>não foi possível compor a imagem</source>
        <translation>the picture could not be composed</translation>
    </message>
    <message>
        <source>a gravação não pode ser lida (%1)</source>
        <translation>the recording cannot be read (%1)</translation>
    </message>
    <message>
        <source>Não foi possível gravar “%1”: %2.</source>
        <translation>Could not save “%1”: %2.</translation>
    </message>
    <message>
        <source>Exportar gráficos</source>
        <translation>Export charts</translation>
    </message>
    <message>
        <source>Imagem PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Exportar gravação</source>
        <translation>Export recording</translation>
    </message>
    <message>
        <source>Gravação de voo do Velorim (*.vlr)</source>
        <translation>Velorim flight recording (*.vlr)</translation>
    </message>
    <message>
        <source>não há espaço livre no disco</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>a sua cota de espaço no disco acabou</source>
        <translation>your disk quota is used up</translation>
    </message>
    <message>
        <source>o disco só permite leitura</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>não há permissão para gravar nessa pasta</source>
        <translation>no permission to write in that folder</translation>
    </message>
    <message>
        <source>o sistema não permite um arquivo deste tamanho</source>
        <translation>the system does not allow a file this large</translation>
    </message>
    <message>
        <source>houve um erro de gravação no disco</source>
        <translation>the disk failed to write</translation>
    </message>
    <message>
        <source>a pasta não existe</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>o caminho não leva a uma pasta</source>
        <translation>the path does not lead to a folder</translation>
    </message>
    <message>
        <source>já existe uma pasta com esse nome</source>
        <translation>a folder of that name already exists</translation>
    </message>
    <message>
        <source>o nome é longo demais</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>não pode ser lido (%1)</source>
        <translation>cannot be read (%1)</translation>
    </message>
    <message>
        <source>não é um arquivo comum</source>
        <translation>is not a regular file</translation>
    </message>
    <message>
        <source>está vazio</source>
        <translation>is empty</translation>
    </message>
    <message>
        <source>é grande demais para uma gravação de voo (%1 bytes; no máximo %2 MiB)</source>
        <translation>is too large for a flight recording (%1 bytes; at most %2 MiB)</translation>
    </message>
    <message>
        <source>não é uma gravação de voo do Velorim</source>
        <translation>is not a Velorim flight recording</translation>
    </message>
    <message>
        <source>foi gravado por uma versão mais nova do Velorim (formato %1; esta lê o formato %2)</source>
        <translation>was recorded by a newer Velorim (format %1; this one reads format %2)</translation>
    </message>
    <message>
        <source>está incompleto (%1 de %2 bytes)</source>
        <translation>is incomplete (%1 of %2 bytes)</translation>
    </message>
    <message>
        <source>está corrompido</source>
        <translation>is corrupted</translation>
    </message>
    <message>
        <source>é longo demais para ser reproduzido (%1 entradas; no máximo %2)</source>
        <translation>is too long to replay (%1 inputs; at most %2)</translation>
    </message>
    <message>
        <source>é longo demais para ser reproduzido (%1 caixas; no máximo %2)</source>
        <translation>is too long to replay (%1 boxes; at most %2)</translation>
    </message>
    <message>
        <source>é longo demais para ser reproduzido (%1 dias de jogo; no máximo %2)</source>
        <translation>is too long to replay (%1 days of game time; at most %2)</translation>
    </message>
    <message>
        <source>O arquivo “%1” %2.</source>
        <translation>The file “%1” %2.</translation>
    </message>
    <message>
        <source>A gravação “%1” não se repete: o jogo se afasta dela na entrada %2.</source>
        <translation>The recording “%1” does not replay: the game leaves it at input %2.</translation>
    </message>
    <message>
        <source>não há pasta para ele (nenhuma pasta pessoal)</source>
        <translation>there is no folder for it (no home folder)</translation>
    </message>
    <message>
        <source>a pasta “%1” não pode ser criada (%2)</source>
        <translation>the folder “%1” cannot be created (%2)</translation>
    </message>
    <message>
        <source>cem jogos começaram no mesmo instante</source>
        <translation>a hundred games began at the same instant</translation>
    </message>
    <message>
        <source>o voo é longo demais para ser guardado</source>
        <translation>the flight is too long to keep</translation>
    </message>
    <message>
        <source>Não foi possível guardar este voo no Diário de bordo: %1.</source>
        <translation>This flight could not be kept in the flight log: %1.</translation>
    </message>
    <message>
        <source>Diário de bordo</source>
        <translation>Flight log</translation>
    </message>
    <message>
        <source>PAUSA</source>
        <translation>PAUSED</translation>
    </message>
    <message>
        <source>FIM DA REPRODUÇÃO — Esc sai</source>
        <translation>END OF REPLAY — Esc leaves</translation>
    </message>
    <message>
        <source>REPRODUÇÃO %1×</source>
        <translation>REPLAY %1×</translation>
    </message>
    <message>
        <source>reprodução terminada (Esc sai)</source>
        <translation>replay over (Esc leaves)</translation>
    </message>
    <message>
        <source>reprodução em pausa (P continua)</source>
        <translation>replay paused (P goes on)</translation>
    </message>
    <message>
        <source>reprodução %1×</source>
        <translation>replay %1×</translation>
    </message>
    <message>
        <source>mostra esta ajuda e sai</source>
        <translation>print this help and exit</translation>
    </message>
    <message>
        <source>mostra a versão e sai</source>
        <translation>print the version and exit</translation>
    </message>
    <message>
        <source>joga de novo um voo gravado (teclas 1 2 4 8, P, Esc)</source>
        <translation>play a recorded flight again (keys 1 2 4 8, P, Esc)</translation>
    </message>
    <message>
        <source>a opção &apos;--replay&apos; veio duas vezes: uma gravação por vez</source>
        <translation>option &apos;--replay&apos; given twice: one recording at a time</translation>
    </message>
    <message>
        <source>fala o idioma CODE (en, pt_BR, ...) e não o da área de trabalho</source>
        <translation>speak CODE (en, pt_BR, ...), not the desktop&apos;s language</translation>
    </message>
    <message>
        <source>a opção &apos;%1&apos; precisa de um valor (%2)</source>
        <translation>option &apos;%1&apos; needs a value (%2)</translation>
    </message>
    <message>
        <source>a opção &apos;%1&apos; não leva valor</source>
        <translation>option &apos;%1&apos; takes no value</translation>
    </message>
    <message>
        <source>argumento inesperado &apos;%1&apos;: o jogo não recebe nomes de arquivo</source>
        <translation>unexpected argument &apos;%1&apos;: the game takes no file names</translation>
    </message>
    <message>
        <source>opção desconhecida &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Uso: velorim [OPÇÃO]... [OPÇÃO-QT]...
Velorim, um jogo de reentrada num casulo de fuga.

Opções:
</source>
        <translation>Usage: velorim [OPTION]... [QT-OPTION]...
Velorim, an escape pod re-entry game.

Options:
</translation>
    </message>
    <message>
        <source>
Opções do Qt, passadas ao toolkit (com um ou dois traços):
</source>
        <translation>
Qt options, handed to the toolkit (one dash or two):
</translation>
    </message>
    <message>
        <source>
Saída: 0 quando o jogo termina normalmente, 1 para uma gravação que não pode ser
reproduzida, 2 para uma linha de comando errada.
Veja velorim(6).
</source>
        <translation>
Exit status: 0 when the game ends normally, 1 for a recording that cannot be
replayed, 2 for a wrong command line.
See velorim(6).
</translation>
    </message>
    <message>
        <source>velorim: %1 (veja &apos;velorim --help&apos;)</source>
        <translation>velorim: %1 (see &apos;velorim --help&apos;)</translation>
    </message>
    <message>
        <source>velorim: não foi possível escrever na saída padrão</source>
        <translation>velorim: cannot write to the standard output</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Velocidade adiante</source>
        <translation>Forward speed</translation>
    </message>
    <message>
        <source>Calor do casco</source>
        <translation>Hull heat</translation>
    </message>
    <message>
        <source>% do máximo</source>
        <translation>% of maximum</translation>
    </message>
    <message>
        <source>Energia</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>unidades</source>
        <translation>units</translation>
    </message>
    <message>
        <source>Ar da cabine</source>
        <translation>Cabin air</translation>
    </message>
    <message>
        <source>Combustível de manobra</source>
        <translation>Manoeuvre fuel</translation>
    </message>
    <message>
        <source>Ejeção</source>
        <translation>Ejection</translation>
    </message>
    <message>
        <source>Anomalia dimensional</source>
        <translation>Dimensional anomaly</translation>
    </message>
    <message>
        <source>Rompimento do casco</source>
        <translation>Hull breach</translation>
    </message>
    <message>
        <source>Meteoro</source>
        <translation>Meteor</translation>
    </message>
    <message>
        <source>Disparo do defletor</source>
        <translation>Deflector shot</translation>
    </message>
    <message>
        <source>Em andamento</source>
        <translation>In progress</translation>
    </message>
    <message>
        <source>Sem energia</source>
        <translation>Out of power</translation>
    </message>
    <message>
        <source>Sem oxigênio</source>
        <translation>Out of oxygen</translation>
    </message>
    <message>
        <source>Casco rompido</source>
        <translation>Hull breached</translation>
    </message>
    <message>
        <source>Calor excessivo</source>
        <translation>Overheated</translation>
    </message>
    <message>
        <source>Explosão das máquinas</source>
        <translation>Machinery exploded</translation>
    </message>
    <message>
        <source>Reentrada com êxito</source>
        <translation>Safe re-entry</translation>
    </message>
    <message>
        <source>Destruído no reingresso</source>
        <translation>Destroyed on re-entry</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ended</translation>
    </message>
    <message>
        <source>Jogo encerrado</source>
        <translation>Game quit</translation>
    </message>
    <message>
        <source>Interrompido</source>
        <translation>Interrupted</translation>
    </message>
    <message>
        <source>%1 · %2 · %3 de voo · %4 · %5</source>
        <translation>%1 · %2 · %3 flight · %4 · %5</translation>
    </message>
    <message>
        <source>num clique ou numa tecla</source>
        <translation>at a click or a key</translation>
    </message>
    <message>
        <source>%1º</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>dd/MM/yyyy HH:mm</source>
        <translation>yyyy-MM-dd HH:mm</translation>
    </message>
</context>
<context>
    <name>velorim::game::ManualAccess</name>
    <message>
        <source>Como jogar, página por página (F1)</source>
        <translation>How to play, page by page (F1)</translation>
    </message>
    <message>
        <source>Manual de voo (F1)</source>
        <translation>Flight manual (F1)</translation>
    </message>
</context>
<context>
    <name>velorim::game::ManualWindow</name>
    <message>
        <source>Manual de voo</source>
        <translation>Flight manual</translation>
    </message>
    <message>
        <source>◀ &amp;Anterior</source>
        <translation>◀ &amp;Previous</translation>
    </message>
    <message>
        <source>&amp;Próxima ▶</source>
        <translation>&amp;Next ▶</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>O manual não pôde ser lido: %1</source>
        <translation>The manual could not be read: %1</translation>
    </message>
    <message>
        <source>A figura não pôde ser desenhada: %1</source>
        <translation>The picture could not be drawn: %1</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
</TS>
