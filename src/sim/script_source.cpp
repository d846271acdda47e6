/*
 * Feeds a script to its reader one line at a time, either from text already in memory or from a
 * descriptor read in chunks. Both readers end a line at a newline or a NUL, refuse one over the
 * limit, drop a byte-order mark from the first line and latch done_ so that later calls return
 * false. openScript picks the descriptor and hands it to FileLines, which closes it on destruction
 * unless it is standard input.
 */
#include "sim/script_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "sim/value.h"

namespace velorim::sim {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr size_t kChunk = 64 * 1024;

// Clears the flag whether or not a mark was found, so the same three bytes at the start of a later
// line stay in the text.
void dropMark(std::string& line, bool& first) {
  if (first && line.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0)
    line.erase(0, kByteOrderMark.size());
  first = false;
}

[[noreturn]] void tooLong() {
  throw ScriptError("line longer than " + std::to_string(kMaxLineLength) + " bytes");
}

}  // namespace

bool TextLines::next(std::string& line) {
  if (done_) return false;
  size_t end = text_.find_first_of(std::string_view("\n\0", 2), pos_);
  if (end == std::string_view::npos) end = text_.size();
  if (end - pos_ > kMaxLineLength) tooLong();
  const bool nul = end < text_.size() && text_[end] == '\0';
  // For "ab\0cd" this yields "ab\0" with the NUL kept, and done_ then stops the reader before
  // "cd".
  line.assign(text_.substr(pos_, end - pos_ + (nul ? 1 : 0)));
  done_ = nul || end == text_.size();
  pos_ = end + 1;
  dropMark(line, first_);
  return true;
}

FileLines::~FileLines() {
  if (owned_) ::close(fd_);
}

// Appends a chunk of input; false at the end of the input.
bool FileLines::fill() {
  if (eof_) return false;
  const size_t old = buffer_.size();
  buffer_.resize(old + kChunk);
  ssize_t n;
  do {
    n = ::read(fd_, buffer_.data() + old, kChunk);
  } while (n < 0 && errno == EINTR);
  if (n < 0) {
    // errno is saved first because resize may allocate and change it.
    const int e = errno;
    buffer_.resize(old);
    eof_ = true;
    throw ScriptError(std::string("cannot read the script: ") + std::strerror(e));
  }
  buffer_.resize(old + static_cast<size_t>(n));
  if (n == 0) eof_ = true;
  return n > 0;
}

bool FileLines::next(std::string& line) {
  if (done_) return false;
  while (true) {
    const size_t end = buffer_.find_first_of(std::string_view("\n\0", 2), scanned_);
    if (end != std::string::npos) {
      // One chunk can carry the buffer past the limit and bring the newline with it, so the length
      // is tested here as well as before each fill.
      if (end > kMaxLineLength) tooLong();
      const bool nul = buffer_[end] == '\0';
      line.assign(buffer_, 0, end + (nul ? 1 : 0));
      buffer_.erase(0, end + 1);
      scanned_ = 0;
      done_ = nul;
      dropMark(line, first_);
      return true;
    }
    // The next search starts where this one ended, so a long line arriving in many chunks is not
    // rescanned from its beginning.
    scanned_ = buffer_.size();
    if (scanned_ > kMaxLineLength) tooLong();
    if (!fill()) {
      // The last line has no newline, or the input ended after one.
      done_ = true;
      // An input with no bytes still gives one empty line, because first_ is set until a line has
      // been returned.
      if (buffer_.empty() && !first_) return false;
      line = std::move(buffer_);
      buffer_.clear();
      dropMark(line, first_);
      return true;
    }
  }
}

std::string scriptName(const std::string& path) {
  return path == "-" ? "<stdin>" : path;
}

std::unique_ptr<LineSource> openScript(const std::string& path, std::string& error) {
  int fd = STDIN_FILENO;
  if (path != "-") {
    do {
      fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
      error = scriptName(path) + ": " + std::strerror(errno);
      return nullptr;
    }
  }
  struct stat st {};
  const char* why = nullptr;
  if (::fstat(fd, &st) != 0)
    why = std::strerror(errno);
  else if (S_ISDIR(st.st_mode))
    why = std::strerror(EISDIR);
  // A terminal or /dev/null may stand for standard input; a device named as a
  // script file is no script.
  else if (path != "-" && !S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode))
    why = "not a file or a pipe";
  if (why) {
    error = scriptName(path) + ": " + why;
    // No FileLines exists yet to own the descriptor, so it is closed here.
    if (path != "-") ::close(fd);
    return nullptr;
  }
  return std::make_unique<FileLines>(fd, path != "-");
}

}  // namespace velorim::sim
