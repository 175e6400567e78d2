#include "ui/app/Program.h"

#include "ui/about/frmAbout.h"
#include "ui/main/frmTable.h"

namespace quillbee {

Program::Program(const QString& programFolder) : about_(std::make_unique<frmAbout>(programFolder)) {
  connect(about_.get(), &frmAbout::okClicked, this, &Program::showMain);
}

Program::~Program() = default;

void Program::showMain() {
  if (main_) {
    main_->show();
    main_->raise();
    main_->activateWindow();
    return;
  }
  main_ = std::make_unique<frmTable>();
  connect(main_.get(), &frmTable::infoClicked, about_.get(), [this] { about_->ShowModal(main_.get()); });
  main_->Form_Load();  // the load step shows it
}

}  // namespace quillbee
