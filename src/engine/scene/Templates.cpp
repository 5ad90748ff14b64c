/*
 * Expands a raw element tree into plain nodes, components and fields. The first pass fills in
 * ${...} parameters, tests conditions, makes the copies of repeats and replaces each prefab
 * element by its file's content merged with what the user wrote. The second pass walks the result,
 * merges the theme's styles into the nodes and replaces animators that refer to a file. Both
 * passes share one depth counter, which turns endless self-use into an error. The table of styles
 * is built once and kept, and the palette comes from the same theme.
 */
#include "engine/scene/Templates.h"

#include <map>

#include "engine/scene/Binder.h"
#include "engine/scene/Merge.h"
#include "engine/scene/Xml.h"
#include "engine/storage/Files.h"

namespace zv {
namespace {

constexpr int kDeepestNesting = 100;
constexpr const char* kThemeFile = "theme.xml";

using Parameters = std::map<std::string, std::string, std::less<>>;

void Drop(Element& element, std::string_view attributeName) {
    std::erase_if(element.attributes, [&](const Attribute& attribute) { return attribute.name == attributeName; });
}

template <class T>
T Read(const Element& element, std::string_view name, T value) {
    if (const Attribute* attribute = element.Find(name))
        ReadValue({attribute->name, attribute->text, attribute->source}, value);
    return value;
}

// A parameter, or arithmetic on parameters and numbers taken from left to right: "i", "i+1", "i*80+20".
std::string Evaluate(std::string_view formula, const Parameters& parameters, const Value& where) {
    // A whole match comes first, so a parameter may have an operator in its name, such as row-gap.
    if (const auto found = parameters.find(formula); found != parameters.end()) return found->second;
    // Splitting at the last operator leaves everything before it to the recursion, hence left to
    // right without precedence: with i as 3, i+1*2 is (3+1)*2, which is 8.
    const std::size_t at = formula.find_last_of("+-*/");
    if (at == formula.npos || at == 0) {
        if (!ParseFloat(formula)) where.Fail(fmt::format("there is no parameter '{}'", formula));
        return std::string(formula);
    }
    // A minus right after +, * or / belongs to the number: i*-2 is split at the asterisk, into i
    // and -2.
    const bool isSign = formula[at] == '-' && std::string_view("+*/").find(formula[at - 1]) != formula.npos;
    const std::size_t split = isSign ? at - 1 : at;
    float a = 0, b = 0;
    ReadValue(where.WithText(Evaluate(Trim(formula.substr(0, split)), parameters, where)), a);
    ReadValue(where.WithText(Evaluate(Trim(formula.substr(split + 1)), parameters, where)), b);
    const char operation = formula[split];
    return ToString(operation == '+' ? a + b : operation == '-' ? a - b : operation == '*' ? a * b : a / b);
}

std::string Substitute(const Attribute& attribute, const Parameters& parameters) {
    std::string text = attribute.text;
    for (std::size_t at = text.find("${"); at != text.npos; at = text.find("${", at)) {
        const Value where{attribute.name, attribute.text, attribute.source};
        const std::size_t end = text.find('}', at);
        if (end == text.npos) where.Fail("'${' is never closed");
        const std::string value = Evaluate(text.substr(at + 2, end - at - 2), parameters, where);
        text.replace(at, end - at + 1, value);
        // Moves past the inserted text, so a ${ that came in with a value is not filled in again.
        at += value.size();
    }
    return text;
}

bool Holds(const Element& element, const Parameters& parameters) {
    const auto isTrue = [&](const Attribute& condition) {
        const std::string text = Substitute(condition, parameters);
        return !text.empty() && text != "0" && text != "false";
    };
    const Attribute *needed = element.Find("if"), *barred = element.Find("unless");
    return (!needed || isTrue(*needed)) && (!barred || !isTrue(*barred));
}

// The values of a template's `<param>`s, from the attributes of its user.
Parameters TakeParameters(const Element& body, const Element& user) {
    Parameters parameters;
    for (const Element& child : body.children) {
        if (child.tag != "param") continue;
        const std::string name = child.Get("name");
        const Attribute *given = user.Find(name), *fallback = child.Find("default");
        if (!given && !fallback) user.source.Fail(fmt::format("{}: {} needs this parameter", name, *body.source.file));
        // A default may use parameters declared before it, since those are in the map by now.
        parameters[name] = given ? given->text : Substitute(*fallback, parameters);
    }
    return parameters;
}

const Element& Theme() {
    static const Element none;
    static const Element& theme = std::filesystem::exists(AssetPath(kThemeFile)) ? LoadXml(kThemeFile) : none;
    return theme;
}

const Element* FindStyle(const std::string& name) {
    static const auto styles = [] {
        std::map<std::string, const Element*> byName;
        for (const Element& entry : Theme().children) {
            if (entry.tag == "style" && !byName.emplace(entry.Get("name"), &entry).second) {
                entry.source.Fail("name: another style has this name");
            }
        }
        return byName;
    }();
    const auto found = styles.find(name);
    return found == styles.end() ? nullptr : found->second;
}

// Works in two passes: prefabs, copies and conditions first, so that a prefab's user can still change its styles.
class Expander {
public:
    Element Run(const Element& root) {
        Element user{.source = root.source};
        Element result = Instantiate(root, user);
        Finish(result);
        return result;
    }

private:
    // Guards against a template that contains itself.
    struct Descent {
        Descent(int& counter, const Element& element) : depth(counter) {
            if (++depth > kDeepestNesting) element.source.Fail("<" + element.tag + "> seems to contain itself");
        }
        ~Descent() { --depth; }
        int& depth;
    };

    static Element Head(const Element& raw, const Parameters& parameters) {
        Element head{raw.tag, {}, {}, raw.source};
        for (const Attribute& attribute : raw.attributes) {
            if (attribute.name == "if" || attribute.name == "unless") continue;
            std::string text = Substitute(attribute, parameters);
            // Text that becomes empty is left out, so a parameter with an empty value leaves the
            // field unset; an attribute written empty is kept.
            if (text.empty() && !attribute.text.empty()) continue;
            head.attributes.push_back({attribute.name, std::move(text), attribute.source});
        }
        return head;
    }

    Element Expand(const Element& raw, const Parameters& parameters) {
        const Descent descent(depth, raw);
        Element element = Head(raw, parameters);
        ExpandChildren(raw, parameters, element.children);
        // The element's own attributes and children are expanded first, with the parameters of the
        // file it stands in; the prefab's file then gets its own set.
        return element.tag == "prefab" ? UseFile("prefabs", std::move(element)) : element;
    }

    void ExpandChildren(const Element& raw, const Parameters& parameters, std::vector<Element>& out) {
        for (const Element& child : raw.children) {
            // A child that fails its condition is not expanded at all, so prefabs inside it are
            // not loaded and a recursive one can end.
            if (child.tag == "param" || !Holds(child, parameters)) continue;
            if (child.tag == "repeat") {
                Repeat(child, parameters, out);
            } else {
                out.push_back(Expand(child, parameters));
            }
        }
    }

    // Besides the variable itself, "${NAME.index}" counts the copies from 0.
    void Repeat(const Element& raw, Parameters parameters, std::vector<Element>& out) {
        // The parameters are a copy, so the variable ends with the repeat and may hide an outer
        // one of the same name.
        const Element head = Head(raw, parameters);
        auto values = Read(head, "each", std::vector<std::string>());
        const int from = Read(head, "from", 0);
        // Numbers follow the values of each: from 2 with count 3 adds 2, 3 and 4, whose index runs
        // 0, 1, 2 if each is absent.
        for (int i = 0, count = Read(head, "count", 0); i < count; ++i) values.push_back(std::to_string(from + i));

        const auto variable = Read<std::string>(head, "var", "i");
        for (std::size_t index = 0; index < values.size(); ++index) {
            parameters[variable] = values[index];
            parameters[variable + ".index"] = std::to_string(index);
            ExpandChildren(raw, parameters, out);
        }
    }

    Element UseFile(const std::string& folder, Element user) {
        const std::string file = fmt::format("{}/{}.xml", folder, user.Get("use"));
        if (!std::filesystem::exists(AssetPath(file))) user.source.Fail("use: there is no assets/" + file);
        Drop(user, "use");
        return Instantiate(LoadXml(file), std::move(user));
    }

    Element Instantiate(const Element& body, Element user) {
        const Parameters parameters = TakeParameters(body, user);
        // An attribute taken as a parameter has done its work; left in place it would be merged
        // into the result as a field.
        for (const auto& [name, value] : parameters) Drop(user, name);
        Element result = Expand(body, parameters);
        Merge(result, std::move(user));
        ApplySets(result, false);
        return result;
    }

    void CollectStyles(const std::string& names, const Element& user, std::vector<const Element*>& chain) {
        const Descent descent(depth, user);
        for (const std::string& name : Split(names, " ")) {
            const Element* style = FindStyle(name);
            if (!style) user.source.Fail("style: the theme has no '" + name + "'");
            CollectStyles(style->Get("base"), *style, chain);
            // A base goes in before the style that names it, and a style reached twice keeps its
            // first place. If big has the base text, the chain is text, big.
            if (std::ranges::find(chain, style) == chain.end()) chain.push_back(style);
        }
    }

    void ApplyStyles(Element& element) {
        std::vector<const Element*> chain;
        // The style named like the tag goes in first, so styles listed in the element lie above
        // it.
        if (FindStyle(element.tag)) CollectStyles(element.tag, element, chain);
        CollectStyles(element.Get("style"), element, chain);
        Drop(element, "style");
        if (chain.empty()) return;

        // From the most specific layer down, each offering its attributes as parameters to those beneath it.
        Element offered{.attributes = element.attributes, .source = element.source};
        std::vector<Element> layers;
        layers.push_back(std::move(element));
        for (auto style = chain.rbegin(); style != chain.rend(); ++style) {
            const Parameters parameters = TakeParameters(**style, offered);
            for (const auto& [name, value] : parameters) {
                // The value has been used as a parameter of this style, so it must not also reach
                // the merge as a field.
                for (Element& above : layers) Drop(above, name);
                offered.attributes.push_back({name, value, (*style)->source});
            }
            Element& layer = layers.emplace_back(Expand(**style, parameters));
            // These two name the style and its base, not the node that uses it.
            Drop(layer, "name");
            Drop(layer, "base");
            std::ranges::copy(layer.attributes, std::back_inserter(offered.attributes));
        }

        element = {layers.front().tag, {}, {}, layers.front().source};
        // Merges from the deepest base up to the element itself, which comes last as layer 0 and
        // closes the slots.
        for (std::size_t i = layers.size(); i-- > 0;)
            Merge(element, std::move(layers[i]), i > 0 ? Slot::KeepOpen : Slot::Close);
    }

    void Finish(Element& element) {
        const Descent descent(depth, element);
        if (element.IsNode()) ApplyStyles(element);
        ApplySets(element, false);
        // The children are walked after the styles are in, so nodes that a style added get their
        // own styles too.
        for (Element& child : element.children) {
            if (child.IsComponent() && child.Find("use")) {
                // The tag names the component type, while the result of UseFile starts from the
                // tag of the file's root, so it is kept and put back.
                std::string type = child.tag;
                // An animator file may itself use another.
                for (int uses = 0; child.Find("use"); ++uses) {
                    // Each UseFile has returned before the next begins, so the depth counter
                    // cannot see this chain and the loop counts for itself.
                    if (uses > kDeepestNesting) child.source.Fail("use: this animator seems to use itself");
                    child = UseFile("animators", std::move(child));
                }
                child.tag = std::move(type);
            } else if (child.IsNode()) {
                Finish(child);
            }
        }
        ApplySets(element, true);  // What is left aims at nodes that the styles below have only now made.
    }

    int depth = 0;
};

}  // namespace

Element ExpandTemplates(const Element& root) {
    return Expander().Run(root);
}

void LoadPalette() {
    for (const Element& entry : Theme().children) {
        // An entry without a value defines white.
        if (entry.tag == "color") DefineColor(entry.Get("name"), Read(entry, "value", Color::white));
    }
}

}  // namespace zv
