#include "file_write.h"

#include <unistd.h>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace velorim::game {

bool writeWhole(const QString& path, QByteArrayView bytes, QString* error) {
  QSaveFile file(path);
  auto fail = [&](const QString& why) {
    *error = why;
    file.cancelWriting();
    return false;
  };
  // Unbuffered: each write reaches the system now, and reports a full disk now.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail(file.errorString());
  qsizetype done = 0;
  while (done < bytes.size()) {
    const qint64 n = file.write(bytes.data() + done, bytes.size() - done);
    if (n <= 0) return fail(file.errorString());
    done += n;
  }
  // On the disk before it takes the name, so that a crash cannot leave the name
  // on a file whose blocks were never written.
  if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
    return fail(QString::fromLocal8Bit(std::strerror(errno)));
  if (!file.commit()) {
    *error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace velorim::game
