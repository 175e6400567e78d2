// The worksheet button: confirm, choose the problems and print the page.
#include <QCheckBox>
#include <QMessageBox>

#include "core/options/Globals.h"
#include "core/worksheet/WorksheetPage.h"
#include "ui/desktop/WorksheetPrinter.h"
#include "ui/main/frmTable.h"
#include "ui/widgets/ModalDialog.h"

using namespace quillbee;

namespace {

// The message box shows each carriage return as a line break.
bool confirmWorksheet(QWidget* parent, const QString& text) {
  QString shown = text;
  shown.replace(u'\r', u'\n');
  QMessageBox box(QMessageBox::Information, frmTable::tr("Print Worksheet"), shown,
                  QMessageBox::Ok | QMessageBox::Cancel, parent);
  box.setObjectName(QStringLiteral("confirmWorksheet"));
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Cancel);
  return execModal(box) == QMessageBox::Ok;
}

}  // namespace

void frmTable::cmdPrint_Click() {
  std::array<bool, 4> ticked{};
  QStringList captions;
  for (std::size_t i = 0; i < chkType.size(); ++i) {
    ticked[i] = chkType[i]->isChecked();
    if (ticked[i]) captions << chkType[i]->text();
  }
  if (!confirmWorksheet(this, worksheetConfirmation(captions, gPracticeFactor))) return;
  // The problems are drawn only once the page is confirmed.
  printWorksheet(this, makeWorksheetPage(ticked, mTypeCount, gPracticeFactor));
}
