/*
 * Opens SDL 2 at run time and fills a table of function pointers through which the audio code
 * calls it. The first call to sdl() runs load(), which looks up every entry by name, and the
 * outcome is kept for the life of the process. The table is handed out complete or not at all, so
 * a caller checks one pointer for null and may then use any entry.
 */
#include "app/audio/sdl_library.h"

#include <dlfcn.h>

#include <QLoggingCategory>

namespace velorim::audio::detail {

namespace {

Q_LOGGING_CATEGORY(lcSdl, "velorim.audio", QtWarningMsg)

template <typename F>
bool find(void* handle, const char* name, F& to) {
  // The type comes from the table's member and the address from the string; the compiler cannot
  // check that the two belong together.
  to = reinterpret_cast<F>(dlsym(handle, name));
  return to != nullptr;
}

const SdlLibrary* load() {
  // The soname of SDL 2, which the package depends on.
  void* handle = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    qCInfo(lcSdl, "no SDL 2 (%s): the game is silent", dlerror());
    return nullptr;
  }
  static SdlLibrary s;
  // The chain stops at the first name not found. A new member of SdlLibrary needs its line here
  // too, or it stays null while the table counts as complete.
  const bool all = find(handle, "SDL_SetHint", s.SetHint) &&
                   find(handle, "SDL_GetError", s.GetError) &&
                   find(handle, "SDL_InitSubSystem", s.InitSubSystem) &&
                   find(handle, "SDL_QuitSubSystem", s.QuitSubSystem) &&
                   find(handle, "SDL_EventState", s.EventState) &&
                   find(handle, "SDL_GetCurrentAudioDriver", s.GetCurrentAudioDriver) &&
                   find(handle, "SDL_OpenAudioDevice", s.OpenAudioDevice) &&
                   find(handle, "SDL_CloseAudioDevice", s.CloseAudioDevice) &&
                   find(handle, "SDL_PauseAudioDevice", s.PauseAudioDevice) &&
                   find(handle, "SDL_GetAudioDeviceStatus", s.GetAudioDeviceStatus) &&
                   find(handle, "SDL_LockAudioDevice", s.LockAudioDevice) &&
                   find(handle, "SDL_UnlockAudioDevice", s.UnlockAudioDevice) &&
                   find(handle, "SDL_QueueAudio", s.QueueAudio) &&
                   find(handle, "SDL_ClearQueuedAudio", s.ClearQueuedAudio) &&
                   find(handle, "SDL_GetQueuedAudioSize", s.GetQueuedAudioSize) &&
                   find(handle, "SDL_NewAudioStream", s.NewAudioStream) &&
                   find(handle, "SDL_AudioStreamPut", s.AudioStreamPut) &&
                   find(handle, "SDL_AudioStreamFlush", s.AudioStreamFlush) &&
                   find(handle, "SDL_AudioStreamAvailable", s.AudioStreamAvailable) &&
                   find(handle, "SDL_AudioStreamGet", s.AudioStreamGet) &&
                   find(handle, "SDL_FreeAudioStream", s.FreeAudioStream);
  if (!all) {
    qCInfo(lcSdl, "SDL 2 lacks a function the game uses: the game is silent");
    return nullptr;  // the library stays loaded: it is loaded once only
  }
  return &s;
}

}  // namespace

const SdlLibrary* sdl() {
  // A failure is remembered as well: null stays null, and loading is not tried again.
  static const SdlLibrary* library = load();
  return library;
}

}  // namespace velorim::audio::detail
