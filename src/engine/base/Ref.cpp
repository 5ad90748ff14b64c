/*
 * Makes type names readable for messages and throws for an empty `Ref`.
 */
#include "engine/base/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/base/Text.h"

namespace zv {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `free`; on failure it returns null and the raw
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? Replace(name.get(), "zv::", "") : type.name();
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    // `Ref` passes `typeid(T*)`, which works for a merely declared `T`, so the star is removed
    // here.
    throw std::runtime_error("use of an empty reference to " + Replace(TypeName(pointerType), "*", ""));
}

}  // namespace zv
