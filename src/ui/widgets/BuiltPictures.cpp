#include "ui/widgets/BuiltPictures.h"

namespace quillbee {

const BuiltPicture* builtPicture(std::string_view name) {
  for (std::size_t i = 0; i < kBuiltPictureCount; ++i)
    if (name == kBuiltPictures[i].name) return &kBuiltPictures[i];
  return nullptr;
}

}  // namespace quillbee
