// Draws the engine's quads into a window, letterboxed, with one draw call for each run that shares a texture.
#pragma once

#include <vector>

#include "engine/engine.h"
#include "platform/atlas.h"

namespace spelltide {

class Renderer {
 public:
  Renderer(SDL_Window& window, const Resources& resources, const TtfFonts& fonts, bool vsync);

  void Draw(Engine& engine);
  void Present() { SDL_RenderPresent(renderer_.get()); }
  // Writes what has been drawn, before it is presented. Throws if it cannot.
  void SavePng(const std::string& file);

  int draw_calls() const { return static_cast<int>(batches_.size()); }

 private:
  struct Batch {
    SDL_Texture* texture;
    int first_quad, quads;
  };

  void Add(const Quad& quad, float zoom);

  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  Atlas atlas_;
  int scene_drawn_ = 0;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;  // the same two triangles for every quad
  std::vector<Batch> batches_;
};

}  // namespace spelltide
