#include "ui/widgets/Fonts.h"

#include <QFont>

namespace quillbee {

const std::vector<std::pair<QString, QString>>& fontStandIns() {
  static const std::vector<std::pair<QString, QString>> faces{
      {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
      {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
      {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
      {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
      {QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")},
      {QStringLiteral("Britannic Bold"), QStringLiteral("DejaVu Sans Condensed")},
  };
  return faces;
}

void installFontSubstitutions() {
  for (const auto& [face, standIn] : fontStandIns()) QFont::insertSubstitution(face, standIn);
}

}  // namespace quillbee
