#include "translations/TextFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusFrame>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QMap>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "ui/widgets/BuiltPictures.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Frame.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/PictureWords.h"
#include "ui/widgets/TextBox.h"
#include "ui/widgets/ThreeDButton.h"
#include "ui/widgets/ThreeDPanel.h"

namespace quillbee::check {

namespace {

QString plain(const QString& caption) {
  QString text = caption;
  return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// What of `text` set in `font` is not drawn in one of `faces`: a letter no face has (drawn as a
// box), or one drawn in a face fontconfig found for it.
QStringList lettersInAnotherFace(const QString& text, const QFont& font, const QStringList& faces) {
  QStringList out;
  for (const QString& line : text.split(u'\n')) {
    if (line.isEmpty()) continue;
    QTextLayout layout(line, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    // The letters each face draws, one by one: a run of glyphs does not tell which letters it holds.
    QMap<QString, QString> byFace;
    QString boxed;
    for (int i = 0; i < line.size(); ++i) {
      if (line.at(i).isSpace() || line.at(i).isLowSurrogate()) continue;
      for (const QGlyphRun& run : layout.glyphRuns(i, line.at(i).isHighSurrogate() ? 2 : 1)) {
        const QString face = run.rawFont().familyName();
        if (!faces.contains(face)) byFace[face] += line.at(i);
        if (run.glyphIndexes().contains(0u)) boxed += line.at(i);
      }
    }
    if (!boxed.isEmpty()) out << QStringLiteral("\"%1\": no face has \"%2\"").arg(line, boxed);
    for (auto it = byFace.cbegin(); it != byFace.cend(); ++it)
      out << QStringLiteral("\"%1\": \"%2\" is drawn in %3, not in %4")
                 .arg(line, it.value(), it.key(), faces.join(QStringLiteral(" or ")));
  }
  return out;
}

QStringList programFaces(const QFont& font) { return {QFontInfo(font).family(), scriptFace()}; }

// Adds a complaint when `text` set in `font` does not fit `room`, wrapped when `wrap`, and for
// each of its letters that is not drawn in the program's faces.
void check(QStringList& out, const QWidget& control, const QString& text, const QFont& font, const QRect& room,
           bool wrap) {
  if (text.isEmpty()) return;
  for (const QString& p : lettersInAnotherFace(text, font, programFaces(font)))
    out << QStringLiteral("%1 %2").arg(control.objectName(), p);
  const QFontMetrics fm(font);
  const int flags = Qt::AlignLeft | Qt::AlignTop | (wrap ? Qt::TextWordWrap : 0);
  const QRect needed = fm.boundingRect(QRect(0, 0, room.width(), 10000), flags, text);
  if (needed.width() > room.width() || needed.height() > room.height()) {
    out << QStringLiteral("%1 \"%2\": needs %3 x %4, has %5 x %6")
               .arg(control.objectName(), text)
               .arg(needed.width())
               .arg(needed.height())
               .arg(room.width())
               .arg(room.height());
  }
}

// Adds a complaint when a control that lies on top of `label` (a later sibling, as Qt stacks
// them) covers part of the label's text as it is drawn: it may fit its own label and still be
// hidden where two labels overlap.
void checkUncovered(QStringList& out, const Label& label, QWidget& window, const QRect& room) {
  if (label.text().isEmpty() || !label.parentWidget()) return;
  // What the label shows of its text: a text too large for it is cut at its edges (and told above).
  // Set as Qt sets a label's text: from the side its letters read from, unless told otherwise.
  const Qt::LayoutDirection reading = label.text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  const int across = int(QStyle::visualAlignment(reading, label.alignment()));
  const QRect drawn = (QFontMetrics(label.font()).boundingRect(room, across | Qt::TextWordWrap, label.text()) & room)
                          .translated(label.pos());
  const QObjectList& siblings = label.parentWidget()->children();
  for (qsizetype i = siblings.indexOf(&label) + 1; i < siblings.size(); ++i) {
    auto* above = qobject_cast<QWidget*>(siblings.at(i));
    // A focus mark covers only its own edges, around what it marks.
    if (!above || !above->isVisibleTo(&window) || qobject_cast<QFocusFrame*>(above)) continue;
    // A single row or column of pixels in common is the rounding of twips to pixels, within the
    // line's own spacing: the ink starts further in.
    const QRect common = above->geometry() & drawn;
    if (common.width() < 2 || common.height() < 2) continue;
    out << QStringLiteral("%1 \"%2\": covered by %3").arg(label.objectName(), label.text(), above->objectName());
  }
}

// The characters of `text` that `font`'s own face has no letter for, as "U+202F": the desktop
// would draw them from another face, of another shape and width.
QStringList missingCharacters(const QString& text, const QFont& font) {
  // The font's own face, and the faces it names after it for the letters that one lacks.
  QList<QRawFont> faces{QRawFont::fromFont(font)};
  for (const QString& family : font.families()) {
    if (family == font.family()) continue;
    QFont other(font);
    other.setFamilies({family});
    faces << QRawFont::fromFont(other);
  }
  QStringList out;
  for (const char32_t c : text.toUcs4()) {
    if (c < 0x20) continue;  // a line break
    const QString name = QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
    bool drawn = false;
    for (const QRawFont& face : faces) drawn = drawn || face.supportsCharacter(c);
    if (!drawn && !out.contains(name)) out << name;
  }
  return out;
}

// The text each captioned control shows, without its access key's "&".
QString shownText(QWidget* w) {
  if (auto* label = qobject_cast<Label*>(w)) return label->text();
  if (auto* frame = qobject_cast<Frame*>(w)) return plain(frame->caption());
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return plain(button->text());
  if (auto* panel = qobject_cast<ThreeDPanel*>(w)) return panel->caption();
  if (auto* box = qobject_cast<TextBox*>(w)) return box->toPlainText();
  return {};
}

}  // namespace

QStringList textsThatDoNotFit(QWidget& window) {
  QStringList out;
  QList<QWidget*> controls = window.findChildren<QWidget*>();
  for (QWidget* w : controls) {
    if (!w->isVisibleTo(&window)) continue;
    if (auto* label = qobject_cast<Label*>(w)) {
      const QRect room =
          label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
      check(out, *label, label->text(), label->font(), room, true);
      checkUncovered(out, *label, window, room);
    } else if (auto* frame = qobject_cast<Frame*>(w)) {
      // The caption stands in the top edge, 8 pixels in, with 2 pixels of the edge's own on
      // either side.
      const QString caption = plain(frame->caption());
      check(out, *frame, caption, frame->font(), QRect(0, 0, frame->width() - 8 - 4 - 2, 10000), false);
    } else if (auto* option = qobject_cast<QRadioButton*>(w); option || qobject_cast<QCheckBox*>(w)) {
      auto* button = static_cast<QAbstractButton*>(w);
      QStyleOptionButton opt;
      opt.initFrom(button);
      opt.text = button->text();
      const QRect room = button->style()->subElementRect(
          option ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, button);
      // The text is centred on the control's height: it may take the whole height.
      check(out, *button, plain(button->text()), button->font(), QRect(0, 0, room.width(), button->height()), false);
    } else if (auto* three = qobject_cast<ThreeDButton*>(w)) {
      // Inside the bevel and its outline.
      check(out, *three, plain(three->text()), three->font(), three->rect().adjusted(4, 3, -4, -3), false);
    } else if (auto* push = qobject_cast<QPushButton*>(w)) {
      // Inside the frame, with the margin the style itself keeps between a button's text and its
      // frame (its size hint's): a text that reaches the frame reads as cut.
      QStyleOptionButton opt;
      opt.initFrom(push);
      opt.text = push->text();
      const int margin = push->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, push) / 2;
      const QRect room =
          push->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, push).adjusted(margin, 0, -margin, 0);
      check(out, *push, plain(push->text()), push->font(), room, false);
    } else if (auto* panel = qobject_cast<ThreeDPanel*>(w)) {
      check(out, *panel, panel->caption(), panel->font(), panel->rect().adjusted(6, 4, -6, -4), true);
    } else if (auto* box = qobject_cast<TextBox*>(w)) {
      const QRect inside = box->rect().adjusted(5, 5, -5, -5);
      const QStringList lines = box->toPlainText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
      const QFontMetrics fm(box->font());
      if (lines.size() * fm.lineSpacing() > inside.height())
        out << QStringLiteral("%1: %2 lines, room for %3")
                   .arg(box->objectName())
                   .arg(lines.size())
                   .arg(inside.height() / fm.lineSpacing());
      for (const QString& line : lines) check(out, *box, line, box->font(), QRect(0, 0, inside.width(), 1000), false);
    }
  }
  return out;
}

QStringList charactersMissingFromTheirFace(QWidget& window) {
  QStringList out;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&window)) continue;
    const QString text = shownText(w);
    const QStringList missing = missingCharacters(text, w->font());
    if (!missing.isEmpty())
      out << QStringLiteral("%1 \"%2\": %3 has no %4")
                 .arg(w->objectName(), text, QFontInfo(w->font()).family(), missing.join(QStringLiteral(", ")));
  }
  return out;
}

QStringList textInAnotherFace(const QString& text, const QFont& font) {
  return lettersInAnotherFace(text, font, programFaces(font));
}

QStringList textsInAnotherFace(const QTextDocument& document) {
  QStringList out;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      out << lettersInAnotherFace(it.fragment().text(), it.fragment().charFormat().font(),
                                  programFaces(it.fragment().charFormat().font()));
  return out;
}

QStringList sharedAccessKeys(QWidget& window) {
  QMap<QChar, QStringList> byKey;
  for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
    const QString text = b->text();
    const qsizetype at = text.indexOf(QRegularExpression(QStringLiteral("&(?!&)")));
    if (at >= 0 && at + 1 < text.size()) byKey[text.at(at + 1).toLower()] << b->objectName();
  }
  QStringList out;
  for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
    if (it.value().size() > 1) out << QStringLiteral("%1: %2").arg(it.key()).arg(it.value().join(u", "));
  return out;
}

QStringList pictureWordsThatDoNotFit() {
  QStringList out;
  for (const PictureWords& words : kPictureWords) {
    const QString name = QLatin1String(words.drawing);
    const BuiltPicture* picture = builtPicture(words.drawing);
    const BuiltPicture* english = builtPicture(words.drawing, {});
    if (!picture || !english) {
      out << name + QStringLiteral(": not built");
      continue;
    }
    const QString source = QString::fromUtf8(words.text);
    const QString translated = QCoreApplication::translate("Pictures", words.text);
    if (translated != source && picture == english) out << name + QStringLiteral(": not drawn with ") + translated;
    if (picture != english && preparedBitmap(*picture, 0) == preparedBitmap(*english, 0))
      out << name + QStringLiteral(": the same pixels as the English picture");
    const QStringList lines = translated.split(u'|');
    if (picture->lineCount != lines.size()) {
      out << name + QStringLiteral(": %1 lines drawn for \"%2\"").arg(picture->lineCount).arg(translated);
      continue;
    }
    for (int i = 0; i < picture->lineCount; ++i) {
      const PictureLineSet& line = picture->lines[i];
      const QString text = QString::fromUtf8(line.text);
      const QString where = QStringLiteral("%1 \"%2\": ").arg(name, text);
      if (text != lines[i]) out << where + QStringLiteral("is not the translation's \"%1\"").arg(lines[i]);
      // The ink of the letters as the drawing sets them, measured large and scaled down.
      QFont font(QString::fromUtf8(line.family));
      font.setBold(line.bold);
      font.setPixelSize(1000);
      // Every letter in the face the build chose for the line, none left to fontconfig's pick.
      for (const QString& p : lettersInAnotherFace(text, font, {font.family()})) out << where + p;
      QPainterPath path;
      path.addText(0, 0, font, text);
      const double ink = path.boundingRect().width() * line.size / 1000 * line.drawnScale * line.narrowed;
      if (ink > line.room) out << where + QStringLiteral("%1 wide, its room %2").arg(ink).arg(line.room);
      const QStringList missing = missingCharacters(text, font);
      if (!missing.isEmpty())
        out << where + QStringLiteral("%1 has no %2").arg(QFontInfo(font).family(), missing.join(QStringLiteral(", ")));
      if (line.narrowed < kNarrowestScale) out << where + QStringLiteral("narrowed to %1").arg(line.narrowed);
      if (line.size < kSmallestSize * line.drawnSize - 1e-9)
        out << where + QStringLiteral("set at %1 of %2").arg(line.size).arg(line.drawnSize);
    }
  }
  return out;
}

}  // namespace quillbee::check
