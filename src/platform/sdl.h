// Ownership of SDL's handles and subsystems.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace spelltide {

template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<void (*)(T*), Free>>;

using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;
using OwnedTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

// Passes on what SDL made, or throws with SDL's reason.
template <class T>
T* Required(T* made, const std::string& what) {
  if (!made) throw std::runtime_error("cannot " + what + ": " + SDL_GetError());
  return made;
}

class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : flag_(SDL_InitSubSystem(flag) == 0 ? flag : 0) {}
  Subsystem(const Subsystem&) = delete;
  ~Subsystem() { SDL_QuitSubSystem(flag_); }

  explicit operator bool() const { return flag_ != 0; }

 private:
  Uint32 flag_;
};

}  // namespace spelltide
