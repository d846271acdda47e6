#include "app/game/display_platform.h"

#include <string_view>
#include <vector>

namespace velorim::game {

namespace {

// Qt takes "-platform NAME" and "--platform NAME" anywhere on the command line.
bool displayPlatformOnCommandLine(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    if (!argv[i]) continue;
    const std::string_view arg(argv[i]);
    if (arg == "-platform" || arg == "--platform") return true;
  }
  return false;
}

}  // namespace

QByteArray preferredDisplayPlatform(const std::function<QByteArray(const char*)>& env, int argc,
                                    const char* const* argv) {
  if (!env("QT_QPA_PLATFORM").isEmpty() || displayPlatformOnCommandLine(argc, argv)) return {};
  const bool waylandSession =
      !env("WAYLAND_DISPLAY").isEmpty() || env("XDG_SESSION_TYPE") == "wayland";
  // No DISPLAY: no XWayland to ask for, Qt's own choice is native Wayland.
  if (!waylandSession || env("DISPLAY").isEmpty()) return {};
  return QByteArrayLiteral("xcb;wayland");
}

void chooseDisplayPlatform(int& argc, char**& argv) {
  const QByteArray displayPlatform =
      preferredDisplayPlatform([](const char* name) { return qgetenv(name); }, argc, argv);
  if (displayPlatform.isEmpty()) return;
  static QByteArray option = QByteArrayLiteral("-platform");
  static QByteArray value;
  static std::vector<char*> args;
  value = displayPlatform;
  args.assign(argv, argv + argc);
  args.push_back(option.data());
  args.push_back(value.data());
  args.push_back(nullptr);  // argv[argc] is null, as the C runtime gives it
  argc = static_cast<int>(args.size()) - 1;
  argv = args.data();
}

}  // namespace velorim::game
