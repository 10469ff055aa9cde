#include "databank/frmSelektor.h"

#include "browser/FrmBioBank.h"

#include <QCloseEvent>

frmSelektor::frmSelektor(const Services& services, QWidget* parent) : QWidget(parent), m_services(services) {}
frmSelektor::~frmSelektor() = default;
void frmSelektor::CmdLoadDb_Click() {}
bool frmSelektor::LoadListFromFile(const QString&) { return false; }
void frmSelektor::Builder(int) {}
void frmSelektor::CmdAll_Click(int) {}
void frmSelektor::CmdNone_Click(int) {}
void frmSelektor::CmdClose_Click() {}
void frmSelektor::LstChars_DblClick(int) {}
void frmSelektor::showBio(const QString&, const QString&) {}
void frmSelektor::closeBio() {}
void frmSelektor::closeEvent(QCloseEvent* e) { QWidget::closeEvent(e); }
FrmBioBank* frmSelektor::bioWindow() const { return m_bio; }
