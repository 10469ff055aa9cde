#include "match/FrmTX5.h"

#include "databank/frmSelektor.h"

#include <QCloseEvent>
#include "browser/FrmBioBank.h"

FrmTX5::FrmTX5(const Services& services, QWidget* parent) : QWidget(parent), m_services(services) {}
FrmTX5::~FrmTX5() = default;
void FrmTX5::Form_Load() {}
void FrmTX5::CmdSelectChars_Click() {}
void FrmTX5::MakeLists() {}
void FrmTX5::Generate_Click() {}
frmSelektor* FrmTX5::selector()
{
    if (!m_selector)
        m_selector = new frmSelektor(m_services);
    return m_selector;
}
void FrmTX5::setStatus(const QString&) {}
QString FrmTX5::status() const { return {}; }
void FrmTX5::closeEvent(QCloseEvent* e) { QWidget::closeEvent(e); }
frmSelektor* FrmTX5::existingSelector() const { return m_selector; }
