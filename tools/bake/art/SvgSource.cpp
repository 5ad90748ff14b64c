/*
 * Turns an SVG file, with the shared files that apply to it, into a SpriteSource ready to render.
 * LoadSvgSource has LoadDrawing parse the drawing, put copies of the shared contents in a defs
 * element at its end and read the shared options. It then reads the drawing's own options over
 * them, so the order of these two steps decides who wins. ReadOptions and ReadNumbers throw
 * without naming a file, so their calls are wrapped in Blaming with the path.
 */
#include "bake/art/SvgSource.h"

#include <algorithm>
#include <sstream>

#include "bake/Files.h"

namespace zv::bake {
namespace {

pugi::xml_document Parse(const fs::path& file) {
    const std::string text = ReadFile(file);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_string(text.c_str());
    if (!result) {
        const auto line = std::count(text.begin(), text.begin() + std::min(result.offset, std::ssize(text)), '\n') + 1;
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, result.description()));
    }
    return document;
}

// Overwrites just the fields whose attributes are present, so of several calls on the same options
// the last one wins.
void ReadOptions(pugi::xml_node svg, SpriteOptions& options) {
    for (const pugi::xml_attribute attribute : svg.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "data-density") {
            ReadNumbers(attribute, {&options.density, 1});
        } else if (name == "data-ppu") {
            ReadNumbers(attribute, {&options.ppu, 1});
        } else if (name == "data-pivot") {
            ReadNumbers(attribute, options.pivot);
        } else if (name == "data-border") {
            ReadNumbers(attribute, options.border);
        } else if (name == "data-page") {
            options.page = attribute.value();
        } else if (name == "data-trim") {
            // pugixml goes by the first character: 1, t, T, y and Y count as true, anything else
            // as false.
            options.trim = attribute.as_bool();
        } else if (name.starts_with("data-")) {
            throw std::runtime_error(fmt::format("unknown option {}", name));
        }
    }
}

}  // namespace

bool IsSharedDefinitions(const fs::path& file) {
    return file.filename().string().starts_with('_');
}

// For assets/art/ui this looks in assets/art, then in assets/art/ui, but not in assets itself.
std::vector<fs::path> SharedDefinitions(const fs::path& root, const fs::path& folder) {
    std::vector<fs::path> files;
    fs::path level = root / "assets";
    for (const fs::path& step : folder.lexically_relative(level)) {
        level /= step;
        std::ranges::copy_if(FilesIn(level, ".svg"), std::back_inserter(files), IsSharedDefinitions);
    }
    return files;
}

// With too few numbers the stream fails, and with too many `rest` finds something to read.
// `numbers` may already be partly overwritten when it throws.
void ReadNumbers(pugi::xml_attribute attribute, std::span<double> numbers) {
    std::string text = attribute.value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    for (double& number : numbers) stream >> number;
    if (std::string rest; !stream || stream >> rest) {
        throw std::runtime_error(fmt::format("{} needs {} number(s)", attribute.name(), numbers.size()));
    }
}

pugi::xml_document LoadDrawing(const fs::path& root, const fs::path& file, SpriteOptions& options) {
    pugi::xml_document document = Parse(file);
    pugi::xml_node svg = document.document_element();
    if (!svg.attribute("xmlns")) svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";

    // Of two equal ids the first counts, so the drawing's own come first and the outermost folder's last.
    pugi::xml_node definitions = svg.append_child("defs");
    for (const fs::path& sharedFile : SharedDefinitions(root, file.parent_path())) {
        const pugi::xml_document shared = Parse(sharedFile);
        Blaming(sharedFile.string(), [&] { ReadOptions(shared.document_element(), options); });
        // Prepending turns the order round: the group from assets/art/ui ends up before that from
        // assets/art. The nodes are deep copies because `shared` is gone after this pass.
        pugi::xml_node group = definitions.prepend_child("g");
        for (const pugi::xml_node child : shared.document_element()) group.append_copy(child);
    }
    return document;
}

std::string ToText(pugi::xml_node element) {
    std::ostringstream text;
    element.print(text, "", pugi::format_raw);
    return text.str();
}

SpriteSource LoadSvgSource(const fs::path& root, const fs::path& file) {
    SpriteSource source{file.stem().string()};
    const pugi::xml_document document = LoadDrawing(root, file, source.options);
    Blaming(file.string(), [&] { ReadOptions(document.document_element(), source.options); });
    source.svg = ToText(document.document_element());
    return source;
}

}  // namespace zv::bake
