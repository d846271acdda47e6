#pragma once
// The whole state of a run as one JSON object on one line: the `dump`
// command's output, and what golden runs compare.
//
// Texts are UTF-8; a byte sequence that is not UTF-8 (a script can put any
// bytes into a caption) is written as U+FFFD. Numbers that are not finite
// are written as the strings "inf", "-inf" and "nan", as `print` shows them.
#include <string>

namespace velorim {
class Program;
class RecordingPlatform;
}  // namespace velorim

namespace velorim::sim {

std::string dumpJson(const Program& program, const RecordingPlatform& history);

}  // namespace velorim::sim
