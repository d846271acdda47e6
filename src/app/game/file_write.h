#pragma once
// A file written whole or not at all. Qt's QSaveFile renames its temporary file
// over the target once committed, but in Qt 6.4 a small file sits in its buffer
// until commit(), whose failed flush on a full disk goes unreported: an empty or
// truncated file then takes the target's name. Here every byte is written
// unbuffered and checked, the data is on the disk before the rename, and a
// failure leaves the target as it was.
#include <QByteArrayView>
#include <QString>

namespace velorim::game {

// Writes `bytes` to `path` through a temporary file in the same folder. False,
// with `error` saying why in one line (the system's reason), when it cannot;
// `errorNumber`, if given, then holds the system's error number (0 unknown).
bool writeWhole(const QString& path, QByteArrayView bytes, QString* error,
                int* errorNumber = nullptr);

// Why a file could not be written, in the player's words where the system's error
// number is a common one; `system` (the system's own words) otherwise.
QString writeProblemText(int errorNumber, const QString& system);

}  // namespace velorim::game
