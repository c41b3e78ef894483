/*
 * Wraps one Cairo surface of 32-bit pixels that the Image owns. The public constructors create a
 * surface and pass it to the private one, which checks it. DrawSvg and Draw each open a
 * short-lived Cairo context on it, so no transformation carries over from one call to the next.
 */
#include "bake/image.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <charconv>

namespace bake {
namespace {

using Painter = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

void Check(cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
}

// The parser counts lines of the expanded document, which the artist never sees, so the line itself is quoted.
std::string QuoteFaultyLine(std::string_view message, std::string_view svg) {
  constexpr std::string_view kMark = "line ";
  const size_t mark = message.find(kMark);
  if (mark == message.npos) return "";
  int line = 0;
  std::from_chars(message.data() + mark + kMark.size(), message.data() + message.size(), line);
  for (; line > 1; --line) svg.remove_prefix(svg.find('\n') + 1);
  return fmt::format("\n  at: {:.300}", svg.substr(0, svg.find('\n')));
}

}  // namespace

// The surface is owned before it is checked, so a failed one is still released. Cairo reports
// failure through the surface's status rather than a null pointer.
Image::Image(cairo_surface_t* surface) : surface_(surface, cairo_surface_destroy) {
  Check(cairo_surface_status(surface));
}

Image::Image(int width, int height) : Image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Image::Image(const fs::path& png) : Image(cairo_image_surface_create_from_png(png.c_str())) {}

// Cairo may hold back drawing, so it is flushed before the pixels are read. Rows are a stride
// apart, which can be more than the width. The span is valid as long as the image.
std::span<const uint32_t> Image::Row(int y) const {
  cairo_surface_flush(surface_.get());
  const auto* row = cairo_image_surface_get_data(surface_.get()) + y * cairo_image_surface_get_stride(surface_.get());
  return {reinterpret_cast<const uint32_t*>(row), static_cast<size_t>(Width())};
}

void Image::DrawSvg(std::string_view svg) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
  const Painter painter(cairo_create(surface_.get()), cairo_destroy);
  // The document is fitted to the whole image, whatever size it declares.
  const RsvgRectangle viewport{0, 0, static_cast<double>(Width()), static_cast<double>(Height())};
  // A failed parse has already set `error`, and rendering must not be tried with it.
  if (handle && rsvg_handle_render_document(handle.get(), painter.get(), &viewport, &error)) return;

  // Copied before g_clear_error frees the original.
  const std::string message(error ? Trim(error->message) : "cannot render");
  g_clear_error(&error);
  throw std::runtime_error(message + QuoteFaultyLine(message, svg));
}

void Image::Draw(const Image& source, double x, double y, double scale) {
  const Painter painter(cairo_create(surface_.get()), cairo_destroy);
  // Moves before scaling, so x and y stay in pixels of this image: at scale 0.5, a picture placed
  // at (100, 40) still has its corner there.
  cairo_translate(painter.get(), x, y);
  cairo_scale(painter.get(), scale, scale);
  cairo_set_source_surface(painter.get(), source.surface_.get(), 0, 0);
  cairo_paint(painter.get());
}

}  // namespace bake
