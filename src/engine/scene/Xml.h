// Reads XML into elements that know their file and line. For the engine only.
#pragma once

#include <string>

#include "engine/scene/Element.h"

namespace zv {

Element ParseXml(const std::string& text, const std::string& fileName);
// A file below assets/, read once and kept. Safe on any thread.
const Element& LoadXml(const std::string& relative);

}  // namespace zv
