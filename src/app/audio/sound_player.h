// The game's audio: the eleven embedded cockpit sounds and their playback.
//
// The sounds are 8-bit mono PCM WAVE files made by assets/sounds/soundgen.cpp at build time
// and embedded as Qt resources. Playback goes through SDL2's audio queue (not QSoundEffect,
// which drops the last ~150 ms of every sound on Qt 6.4 and so silences the engine clicks).
#pragma once

#include <QByteArray>
#include <QStringList>

#include <memory>
#include <string_view>

namespace velorim::audio {

// Plays the named sounds, one at a time, without ever waiting.
//
// - play() looks the name up without regard to case; a name with no sound plays nothing and
//   leaves the sound that is playing alone.
// - play() starts the sound and returns at once; starting a sound stops the one playing, so a
//   burst of key presses restarts the jet sound at each press.
// - With no audio output (no device, no sound server, SDL cannot open one) the player is
//   silent: construction and play() succeed, print nothing and do nothing.
//
// The audio device is opened once, on a thread of the player's own that the constructor
// starts, and each sound is converted once to the device's format there; until it is open
// the game is silent. play() only hands a sound's number to that thread, so neither it nor
// the constructor nor the destructor ever waits for a sound server that hangs: the
// destructor gives the audio a short deadline to close, then leaves without it.
// Use one player from one thread (the GUI thread).
class SoundPlayer {
 public:
  SoundPlayer();  // never throws; no device => silent
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Asynchronous: stops the current sound and starts this one. Unknown name => nothing.
  void play(std::string_view name) noexcept;

  // The sound that is playing stops where it is, and no new sound starts, until resume().
  void pause() noexcept;
  void resume() noexcept;

  // Whether an audio output is open (false: every play() is silent). Waits until the
  // opening has succeeded or failed: for tools and tests, never for the game.
  bool hasDevice() const noexcept;
  // Whether the output is open by now, without waiting.
  bool isOpen() const noexcept;
  // Whether the output is held open at this moment: after a few seconds with nothing to
  // play it is closed (an open output is fed silence, and wakes the machine for it), and
  // the next sound opens it again.
  bool outputOpenNow() const noexcept;

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

// The embedded wave file of a sound, or empty when there is none (case-insensitive).
QByteArray soundWave(std::string_view name);

// The eleven names, in the order of the table of sound formats.
QStringList soundNames();

}  // namespace velorim::audio
