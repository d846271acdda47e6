#include "app/game/file_write.h"

#include "app/game/language.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace velorim::game {

bool writeWhole(const QString& path, QByteArrayView bytes, QString* error, int* errorNumber) {
  QSaveFile file(path);
  auto fail = [&](int number, const QString& why) {
    *error = why;
    if (errorNumber) *errorNumber = number;
    file.cancelWriting();
    return false;
  };
  errno = 0;
  // Unbuffered: each write reaches the system now, and reports a full disk now.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    return fail(errno, file.errorString());
  qsizetype done = 0;
  while (done < bytes.size()) {
    errno = 0;
    const qint64 n = file.write(bytes.data() + done, bytes.size() - done);
    if (n <= 0) return fail(errno, file.errorString());
    done += n;
  }
  // On the disk before it takes the name, so that a crash cannot leave the name
  // on a file whose blocks were never written.
  if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
    const int number = errno;
    return fail(number, QString::fromLocal8Bit(std::strerror(number)));
  }
  errno = 0;
  if (!file.commit()) {
    *error = file.errorString();
    if (errorNumber) *errorNumber = errno;
    return false;
  }
  return true;
}

namespace {

struct KnownProblem {
  int number;
  const char* toolkit;  // how the toolkit words it itself, before translation; or null
  const char* text;
};

constexpr KnownProblem kKnownProblems[] = {
    {ENOSPC, "No space left on device",
     QT_TRANSLATE_NOOP("velorim::game", "não há espaço livre no disco")},
    {EDQUOT, nullptr, QT_TRANSLATE_NOOP("velorim::game", "a sua cota de espaço no disco acabou")},
    {EROFS, nullptr, QT_TRANSLATE_NOOP("velorim::game", "o disco só permite leitura")},
    {EACCES, "Permission denied",
     QT_TRANSLATE_NOOP("velorim::game", "não há permissão para gravar nessa pasta")},
    {EPERM, nullptr,
     QT_TRANSLATE_NOOP("velorim::game", "não há permissão para gravar nessa pasta")},
    {EFBIG, nullptr,
     QT_TRANSLATE_NOOP("velorim::game", "o sistema não permite um arquivo deste tamanho")},
    {EIO, nullptr, QT_TRANSLATE_NOOP("velorim::game", "houve um erro de gravação no disco")},
    {ENOENT, "No such file or directory", QT_TRANSLATE_NOOP("velorim::game", "a pasta não existe")},
    {ENOTDIR, nullptr, QT_TRANSLATE_NOOP("velorim::game", "o caminho não leva a uma pasta")},
    {EISDIR, nullptr, QT_TRANSLATE_NOOP("velorim::game", "já existe uma pasta com esse nome")},
    {ENAMETOOLONG, nullptr, QT_TRANSLATE_NOOP("velorim::game", "o nome é longo demais")},
};

}  // namespace

QString writeProblemText(int errorNumber, const QString& system) {
  for (const KnownProblem& k : kKnownProblems)
    if (k.number == errorNumber) return gameText("velorim::game", k.text);
  // No number (the toolkit failed without one): its words, in any language it speaks.
  const auto says = [&](const QString& words) {
    return !words.isEmpty() && system.contains(words, Qt::CaseInsensitive);
  };
  for (const KnownProblem& k : kKnownProblems)
    if (says(QString::fromLocal8Bit(std::strerror(k.number))) ||
        (k.toolkit && (says(QString::fromLatin1(k.toolkit)) ||
                       says(QCoreApplication::translate("QIODevice", k.toolkit)))))
      return gameText("velorim::game", k.text);
  return system;
}

}  // namespace velorim::game
