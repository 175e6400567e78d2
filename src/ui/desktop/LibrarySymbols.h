#pragma once

#include <dlfcn.h>

namespace quillbee {

// Looks `name` up in a library opened with dlopen and keeps it in `fn`, typed as the function it
// is; false when the library has no such symbol.
template <typename Fn>
bool findSymbol(void* library, const char* name, Fn& fn) {
  fn = reinterpret_cast<Fn>(dlsym(library, name));
  return fn != nullptr;
}

}  // namespace quillbee
