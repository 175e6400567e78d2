#pragma once

class QDialog;

namespace quillbee {

// Shows `dialog` modally and gives its result. While it is open the program's handlers behind it
// are held, and run in order once it has closed; its own controls work as ever.
int execModal(QDialog& dialog);

}  // namespace quillbee
