#include "ui/widgets/ModalDialog.h"

#include <QDialog>

#include "core/events/HandlerGate.h"

namespace quillbee {

int execModal(QDialog& dialog) {
  const ModalScope modal;
  return dialog.exec();
}

}  // namespace quillbee
