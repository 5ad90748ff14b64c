/*
 * Draws on Cairo image surfaces in the drawing's own units, with y pointing up. ToPixels is the
 * one mapping between the two: it is the context's transform and also the matrix of a picture used
 * as ink, so a canvas painted on another lands at the same place in the drawing whatever their
 * scales. The pixel words hold premultiplied colour, while the colours passed in and the images
 * given out are straight.
 */
#include "bake/cars/Canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace zv::bake::cars {
namespace {

constexpr double kFull = 255;
constexpr double kEverywhere = 5000;

// Flips y, because rows count downward. With topLeft (-10, 20) and scale 2, the point (0, 15)
// lands on column 20, row 10.
cairo_matrix_t ToPixels(const Frame& frame) {
    return {frame.scale, 0, 0, -frame.scale, -frame.topLeft.x * frame.scale, frame.topLeft.y * frame.scale};
}

// Cairo keeps a pixel as premultiplied ARGB in one word.
Colour Unpack(std::uint32_t argb) {
    return Colour(argb >> 16 & 0xff, argb >> 8 & 0xff, argb & 0xff, argb >> 24) / kFull;
}

std::uint32_t Pack(Colour premultiplied) {
    const glm::uvec4 bytes(glm::clamp(premultiplied, 0.0, 1.0) * kFull + 0.5);
    return bytes.a << 24 | bytes.r << 16 | bytes.g << 8 | bytes.b;
}

}  // namespace

Colour Rgb(unsigned rgb, double alpha) {
    Colour colour = Unpack(rgb);
    colour.a = alpha;
    return colour;
}

Frame Frame::Padded(int columns, int rows) const {
    return {topLeft + Point(-columns, rows) / scale, scale, width + 2 * columns, height + 2 * rows};
}

Frame Frame::Around(const Bounds& bounds, double margin) const {
    // Snaps the corner to a whole pixel of this frame, so pictures in both frames line up. At
    // scale 2 an offset of 1.3 units is 2.6 pixels, which becomes 3, or 1.5 units.
    const Point corner = glm::round((Point(bounds.low.x - margin, bounds.high.y + margin) - topLeft) * scale);
    const glm::ivec2 size(glm::ceil((bounds.Size() + 2 * margin) * scale));
    return {topLeft + corner / scale, scale, size.x, size.y};
}

Ink::Ink(cairo_pattern_t* owned, std::initializer_list<Stop> stops) : pattern(owned, cairo_pattern_destroy) {
    for (const auto& [at, colour] : stops) {
        cairo_pattern_add_color_stop_rgba(owned, at, colour.r, colour.g, colour.b, colour.a);
    }
}

Ink::Ink(Colour colour) : Ink(cairo_pattern_create_rgba(colour.r, colour.g, colour.b, colour.a), {}) {}

Ink::Ink(const Canvas& picture) : Ink(cairo_pattern_create_for_surface(picture.surface.get()), {}) {
    const cairo_matrix_t matrix = ToPixels(picture.frame);
    cairo_pattern_set_matrix(pattern.get(), &matrix);
}

Ink Ink::Linear(Point from, Point to, std::initializer_list<Stop> stops) {
    return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops};
}

Ink Ink::Downward(const Curve& over, std::initializer_list<Stop> stops) {
    const Bounds bounds = over.Extent();
    return Linear({0, bounds.high.y}, {0, bounds.low.y}, stops);
}

Ink Ink::Radial(Point centre, double inner, double outer, std::initializer_list<Stop> stops) {
    return {cairo_pattern_create_radial(centre.x, centre.y, inner, centre.x, centre.y, outer), stops};
}

// A pattern's matrix leads from the drawing to the ink, so each step is inverted and the last one
// added acts first. With centre (100, 50) and zoom (2, 1), the point (104, 50) becomes (4, 0),
// then (2, 0). Neither part of zoom may be zero.
Ink Ink::Placed(Point centre, Point zoom) && {
    cairo_matrix_t matrix;
    cairo_pattern_get_matrix(pattern.get(), &matrix);
    cairo_matrix_scale(&matrix, 1 / zoom.x, 1 / zoom.y);
    cairo_matrix_translate(&matrix, -centre.x, -centre.y);
    cairo_pattern_set_matrix(pattern.get(), &matrix);
    return std::move(*this);
}

Canvas::Canvas(const Frame& frame)
    : frame(frame),
      surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, frame.width, frame.height), cairo_surface_destroy),
      context(cairo_create(surface.get()), cairo_destroy) {
    cairo_surface_mark_dirty(surface.get());  // Or Cairo would take it for blank after pixels are set directly.
    const cairo_matrix_t matrix = ToPixels(frame);
    cairo_set_matrix(context.get(), &matrix);
    cairo_set_line_cap(context.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_fill_rule(context.get(), CAIRO_FILL_RULE_EVEN_ODD);
}

void Canvas::Paint(const Ink& ink, double opacity) {
    cairo_set_source(context.get(), ink.pattern.get());
    cairo_paint_with_alpha(context.get(), opacity);
}

void Canvas::Fill(const Curve& shape, const Ink& ink) {
    Trace(shape);
    cairo_set_source(context.get(), ink.pattern.get());
    cairo_fill(context.get());
}

void Canvas::Stroke(const Curve& line, const Ink& ink, double width) {
    Trace(line);
    cairo_set_source(context.get(), ink.pattern.get());
    cairo_set_line_width(context.get(), width);
    cairo_stroke(context.get());
}

void Canvas::Erase(const Curve& shape) {
    cairo_set_operator(context.get(), CAIRO_OPERATOR_DEST_OUT);
    Fill(shape, Grey(0));
    cairo_set_operator(context.get(), CAIRO_OPERATOR_OVER);
}

// Replaces the pixel outright, past any clip. Channels are capped before alpha is multiplied in,
// so (2, 1, 0, 0.5) is stored as (0.5, 0.5, 0, 0.5).
void Canvas::Set(int column, int row, Colour colour) {
    Pixels()[row * frame.width + column] = Pack(glm::min(colour, 1.0) * Colour(colour.a, colour.a, colour.a, 1));
}

// Each clip narrows those already in force. cairo_restore undoes the latest save, so clips must
// end in reverse order, and before the canvas does.
Canvas::Clip Canvas::Inside(const Curve& shape) {
    cairo_save(context.get());
    Trace(shape);
    cairo_clip(context.get());
    return {context.get(), cairo_restore};
}

Canvas::Clip Canvas::Outside(const Curve& shape) {
    // The path is not part of what cairo_save stores, so this rectangle is still there when Inside
    // adds the shape. The even-odd rule then makes the shape a hole.
    cairo_rectangle(context.get(), -kEverywhere, -kEverywhere, 2 * kEverywhere, 2 * kEverywhere);
    return Inside(shape);
}

double Canvas::AlphaAt(int column, int row) const {
    return Unpack(Pixels()[row * frame.width + column]).a;
}

Canvas Canvas::Tinted(Colour tint) const {
    Canvas tinted(frame);
    // A premultiplied pixel times a premultiplied tint stays premultiplied: half-clear white under
    // half-clear red gives (0.25, 0, 0, 0.25).
    const Colour factor = tint * Colour(tint.a, tint.a, tint.a, 1);
    std::transform(Pixels(), Pixels() + frame.width * frame.height, tinted.Pixels(),
                   [factor](std::uint32_t argb) { return argb == 0 ? 0 : Pack(Unpack(argb) * factor); });
    return tinted;
}

Image Canvas::ToImage() const {
    Image image(frame.width, frame.height);
    std::transform(Pixels(), Pixels() + image.pixels.size(), image.pixels.begin(), [](std::uint32_t argb) {
        // A clear pixel has no colour to recover, and its alpha would divide by zero.
        if (argb >> 24 == 0) return Pixel{};
        const Colour colour = Unpack(argb);
        const glm::u8vec4 bytes(glm::min(colour / Colour(colour.a, colour.a, colour.a, 1), 1.0) * kFull + 0.5);
        return Pixel{bytes.r, bytes.g, bytes.b, bytes.a};
    });
    return image;
}

void Canvas::Trace(const Curve& curve) {
    // Without this, the first cairo_line_to would join on to a shape already in the path.
    cairo_new_sub_path(context.get());
    for (const Point point : curve.points) cairo_line_to(context.get(), point.x, point.y);
    if (curve.closed) cairo_close_path(context.get());
}

std::uint32_t* Canvas::Pixels() const {
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
}

}  // namespace zv::bake::cars
