#include "ui/about/frmAbout.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

#include "core/base/Units.h"
#include "ui/desktop/Startup.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/ImageBox.h"
#include "ui/widgets/PainterSurface.h"
#include "ui/widgets/PushButton.h"
#include "ui/widgets/TextBox.h"
#include "ui/widgets/ThreeDPanel.h"
#include "ui/widgets/WindowLook.h"

using namespace quillbee;

namespace {

//: The About window's red panel, wrapped inside it, in Comic Neue: that face has no narrow no-break
//: space (U+202F), so write U+00A0 where a no-break space is needed. One space between sentences (the
//: English two are the original's).
const char* const kPublisherWord = QT_TRANSLATE_NOOP(
    "frmAbout",
    "Quillbee is brought to you free by your friends at Brightleaf.  Enjoy it and share it with friends.  "
    "Visit our web site to see our other programs for children!");

// The publisher's notice and contact block: seven lines, each ended by CR LF. Only the words
// before the two numbers change with the language.
QString contactBlock() {
  const QString lines[] = {QStringLiteral("Brightleaf Learning Software"), QStringLiteral("P.O. Box 4127"),
                           QStringLiteral("Maple Falls, WA 98266"),
                           //: A line of the About window's contact block: %1 the telephone number.
                           frmAbout::tr("Phone %1").arg(QStringLiteral("(360) 555-0142")),
                           //: A line of the About window's contact block: %1 the fax number.
                           frmAbout::tr("FAX %1").arg(QStringLiteral("(360) 555-0143")),
                           QStringLiteral("hello@brightleaf.example"), QStringLiteral("www.brightleaf.example")};
  QString block;
  for (const QString& line : lines) block += line + QStringLiteral("\r\n");
  return block;
}

}  // namespace

frmAbout::frmAbout(const QString& programFolder) : QDialog(nullptr, look::fixedWindowFlags(false)) {
  setObjectName(QStringLiteral("frmAbout"));
  //: The title of the About window, the window that opens first.
  setWindowTitle(tr("About Quillbee"));
  setFixedSize(tw(7035), tw(5055));
  move(tw(555), tw(1680));
  setColours(this, look::kBlack, rgbHex(0xC0C0C0));
  createControls();
  StartUp(*this, programFolder);
  // The icon is drawn once the window is on the screen: nothing in the window waits for it.
  QTimer::singleShot(0, this, [this] { setWindowIcon(look::programIcon()); });
}

frmAbout::~frmAbout() = default;

void frmAbout::createControls() {
  //: The About window's button that closes it; the same word as the fact picture's OK and the results'
  //: OK. The letter after "&" is its key with Alt.
  auto* ok = new PushButton(tr("&OK"), this);
  ok->setLooksDefaultWhileFocused(true);
  Command1 = ok;
  Command1->setObjectName(QStringLiteral("Command1"));
  placeTwips(Command1, 960, 3240, 975, 495);
  Command1->setFont(fontForText(FontSpec{QStringLiteral("MS Sans Serif"), 8.25, true}, Command1->text()));
  // Neither default nor cancel button: Enter and Esc press it only while it has the focus
  // (keyPressEvent), never from the text box.
  Command1->setAutoDefault(false);
  connect(Command1, &QPushButton::clicked, this, &frmAbout::Command1_Click);

  Text2[0] = new TextBox(this);
  Text2[0]->setObjectName(indexedName("Text2", 0));
  placeTwips(Text2[0], 2880, 2760, 4095, 2175);
  Text2[0]->setPlainText(contactBlock());
  Text2[0]->setFont(fontForText(FontSpec{QStringLiteral("Times New Roman"), 12, true}, Text2[0]->toPlainText()));
  Text2[0]->setColours(QColor(0x00, 0x00, 0xC0), Qt::white);

  const struct {
    int top, height;
    const char* caption;
    QColor text, back;
    double points;
  } panels[] = {{120, 855, nullptr, Qt::white, QColor(0x00, 0x00, 0xC0), 14.25},
                {1080, 1575, kPublisherWord, QColor(0xFF, 0xFF, 0x00), QColor(0xC0, 0x00, 0x00), 9.75}};
  for (std::size_t i = 0; i < 2; ++i) {
    auto* p = new ThreeDPanel(this);
    p->setObjectName(indexedName("SSPanel1", static_cast<int>(i)));
    placeTwips(p, 2880, panels[i].top, 4095, panels[i].height);
    const QString caption = panels[i].caption ? tr(panels[i].caption) : QStringLiteral("Quillbee");
    p->setCaption(caption);
    p->setColours(panels[i].text, panels[i].back);
    // In a face that has every letter of the caption in the program's language.
    p->setFont(fontForText(FontSpec{QStringLiteral("Comic Sans MS"), panels[i].points, false, true}, caption));
    SSPanel1[i] = p;
  }

  Image1 = new ImageBox(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  placeTwips(Image1, 120, 120, 2700, 3000);
  Image1->setStretch(false);
  Image1->setPicture(look::aboutPicture());
  Image1->lower();
  Image1->setAccessibleName(QStringLiteral("Brightleaf"));
  //: What a screen reader calls the About window's contact block.
  Text2[0]->setAccessibleName(tr("Contact"));

  QWidget::setTabOrder(Text2[0], Command1);
}

void frmAbout::Command1_Click() {
  accept();  // hides the window and ends its modal showing
  modal_.reset();
  // Hidden, the window gives back its screen buffer; Info makes a new one.
  destroy();
  setWindowModality(Qt::NonModal);
  ledToMain_ = true;
  emit okClicked();
}

void frmAbout::ShowModal(QWidget* over) {
  // From now on a dialog (the first showing was the program's own window).
  setWindowFlags(look::fixedDialogFlags(false));
  setModal(true);
  if (!modal_) modal_.emplace();
  create();
  if (over && windowHandle()) windowHandle()->setTransientParent(over->window()->windowHandle());
  show();
  raise();
  activateWindow();
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
  // Enter and Esc reach the window when OK does not take them itself: they press OK while it has
  // the focus, and do nothing anywhere else (a dialog would close on Esc).
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
    if (focusWidget() == Command1) Command1->click();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmAbout::showEvent(QShowEvent* event) {
  // Whenever the program shows the window, the focus starts on the text box, the first stop of
  // the tab order, so Enter and Esc press OK only once the child has moved to it.
  if (!event->spontaneous()) Text2[0]->setFocus(Qt::OtherFocusReason);
  QDialog::showEvent(event);
}

void frmAbout::closeEvent(QCloseEvent* event) {
  // A desktop may offer to close the window anyway: before the main window exists that ends
  // the program; afterwards it is taken as OK.
  if (!ledToMain_) {
    event->accept();
    EndProgram();
    return;
  }
  event->ignore();
  Command1_Click();
}
