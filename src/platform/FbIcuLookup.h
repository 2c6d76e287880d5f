#pragma once

#include <string>

namespace fb {

// The folder the ICU library is taken from when the engine asks for it by
// bare name; empty when the dynamic linker's own search is kept.
const std::string &icuLookupFolder();

} // namespace fb
