/*
 * Turns XML text into a tree of elements in which each element and attribute carries its source
 * line. The parser works inside the reader's own buffer, so the address of a name gives its
 * offset, and the offset gives the line. LoadXml keeps each parsed asset for the life of the
 * program.
 */
#include "engine/scene/Xml.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <pugixml.hpp>

#include "engine/storage/Files.h"

namespace zv {
namespace {

class XmlReader {
public:
    XmlReader(std::string text, const std::string& fileName)
        : buffer(std::move(text)), file(std::make_shared<const std::string>(fileName)) {
        // Noted before parsing, which writes into the buffer and may overwrite line breaks.
        for (std::size_t at = buffer.find('\n'); at != buffer.npos; at = buffer.find('\n', at + 1)) lineEnds.push_back(at);
    }

    Element Read() {
        pugi::xml_document document;
        // In place, so that a name's address tells its line.
        const pugi::xml_parse_result result = document.load_buffer_inplace(buffer.data(), buffer.size());
        if (!result) LineOf(buffer.data() + result.offset).Fail(result.description());
        return Convert(document.document_element());
    }

private:
    SourceLine LineOf(const char* place) const {
        return {file, 1 + int(std::ranges::lower_bound(lineEnds, std::size_t(place - buffer.data())) - lineEnds.begin())};
    }

    Element Convert(pugi::xml_node node) const {
        Element element{node.name(), {}, {}, LineOf(node.name())};
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const SourceLine line = LineOf(attribute.name());
            if (element.Find(attribute.name())) line.Fail(std::string(attribute.name()) + ": given twice");
            element.attributes.push_back({attribute.name(), attribute.value(), line});
        }
        for (const pugi::xml_node child : node.children()) {
            // Comments and blank space between elements do not get here, as the parser drops them
            // by default.
            if (child.type() != pugi::node_element) LineOf(child.value()).Fail("text belongs in an attribute");
            element.children.push_back(Convert(child));
        }
        return element;
    }

    std::string buffer;
    std::shared_ptr<const std::string> file;
    std::vector<std::size_t> lineEnds;
};

}  // namespace

Element ParseXml(const std::string& text, const std::string& fileName) {
    return XmlReader(text, fileName).Read();
}

const Element& LoadXml(const std::string& relative) {
    static std::mutex mutex;
    static std::map<std::string, Element> loaded;
    const std::scoped_lock lock(mutex);
    if (const auto found = loaded.find(relative); found != loaded.end()) return found->second;
    // References into a map survive later insertions. If reading or parsing throws, nothing is
    // stored and the next call tries again.
    return loaded.emplace(relative, ParseXml(ReadAsset(AssetPath(relative)), "assets/" + relative)).first->second;
}

}  // namespace zv
