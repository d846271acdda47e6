#include "file_write.h"

#include <unistd.h>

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

}  // namespace velorim::game
