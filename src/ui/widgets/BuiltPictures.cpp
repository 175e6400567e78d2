#include "ui/widgets/BuiltPictures.h"

namespace quillbee {

namespace {

std::string& currentLanguage() {
  static std::string language;
  return language;
}

}  // namespace

const BuiltPicture* builtPicture(std::string_view name, std::string_view language) {
  for (std::size_t i = 0; i < kBuiltPictureCount; ++i)
    if (name == kBuiltPictures[i].name && language == kBuiltPictures[i].language) return &kBuiltPictures[i];
  return language.empty() ? nullptr : builtPicture(name, {});
}

const BuiltPicture* builtPicture(std::string_view name) { return builtPicture(name, currentLanguage()); }

void setPictureLanguage(std::string_view language) { currentLanguage() = std::string(language); }

std::string_view pictureLanguage() { return currentLanguage(); }

}  // namespace quillbee
