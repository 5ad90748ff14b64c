// Reads a drawing under assets/art together with what it shares with its neighbours.
//
// A file whose name starts with "_" is no sprite: its contents are added, as definitions, to every drawing in its
// folder and the folders below, and the options on its root are their defaults. The options are the attributes
// data-density, data-ppu, data-pivot="x y", data-border="left bottom right top", data-trim="false" and data-page, the
// page group: sprites of other groups never share a page with it, and "own" gives it a page alone.
#pragma once

#include <pugixml.hpp>
#include <span>

#include "bake/art/Sheet.h"

namespace zv::bake {

bool IsSharedDefinitions(const std::filesystem::path& file);

// The shared files that apply in `folder`, outermost first.
std::vector<std::filesystem::path> SharedDefinitions(const std::filesystem::path& root,
                                                     const std::filesystem::path& folder);

// The numbers of an attribute, apart by spaces or commas; throws unless there are exactly that many.
void ReadNumbers(pugi::xml_attribute attribute, std::span<double> numbers);

// The drawing with the shared definitions added. Their options, but not its own, are read into `options`.
pugi::xml_document LoadDrawing(const std::filesystem::path& root, const std::filesystem::path& file,
                               SpriteOptions& options);

std::string ToText(pugi::xml_node element);

SpriteSource LoadSvgSource(const std::filesystem::path& root, const std::filesystem::path& file);

}  // namespace zv::bake
