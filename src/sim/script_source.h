#pragma once
// Where a script's lines come from: a text in memory, or a file or pipe read
// as a stream, one bounded line at a time, so that a script runs as it
// arrives and an endless or binary input stops at its first bad line.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace velorim::sim {

inline constexpr size_t kMaxLineLength = size_t{1} << 20;  // bytes, without the newline

class LineSource {
 public:
  virtual ~LineSource() = default;
  // The next line without its newline, and without the UTF-8 byte-order
  // mark that may open the first; false at the end. A line stops at a NUL
  // byte, which it keeps, and nothing is read after it. Throws ScriptError
  // for a line longer than kMaxLineLength or an input that cannot be read.
  virtual bool next(std::string& line) = 0;
};

class TextLines final : public LineSource {
 public:
  explicit TextLines(std::string_view text) : text_(text) {}
  bool next(std::string& line) override;

 private:
  std::string_view text_;
  size_t pos_ = 0;
  bool done_ = false;
  bool first_ = true;
};

class FileLines final : public LineSource {
 public:
  // Reads `fd`, closing it at the end when `owned`.
  FileLines(int fd, bool owned) : fd_(fd), owned_(owned) {}
  ~FileLines() override;
  FileLines(const FileLines&) = delete;
  FileLines& operator=(const FileLines&) = delete;
  bool next(std::string& line) override;

 private:
  bool fill();
  int fd_;
  bool owned_;
  std::string buffer_;
  size_t scanned_ = 0;  // bytes of buffer_ known to hold no newline
  bool eof_ = false;
  bool done_ = false;
  bool first_ = true;
};

// Opens a script for reading: "-" is standard input. A directory, a device
// or a socket is refused, a missing or unreadable file too; then the result
// is null and `error` says "NAME: reason" with the system's reason.
std::unique_ptr<LineSource> openScript(const std::string& path, std::string& error);

// How a script file is named in messages: "<stdin>" for "-".
std::string scriptName(const std::string& path);

}  // namespace velorim::sim
