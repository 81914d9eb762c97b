#include "contracts/Impostazioni.h"

#include "platform/Context.h"

// The settings come with the numbering and logo work; until then nothing is remembered, the
// numbering starts at 1 and both windows are empty.

std::optional<RememberedFields> readRemembered(const Context& ctx, ContractKind kind)
{
    Q_UNUSED(ctx)
    Q_UNUSED(kind)
    return RememberedFields{};
}

bool writeRemembered(const Context& ctx, ContractKind kind, const RememberedFields& fields)
{
    Q_UNUSED(ctx)
    Q_UNUSED(kind)
    Q_UNUSED(fields)
    return true;
}

std::optional<QString> proposeNumber(const Context& ctx, ContractKind kind, qint64 records)
{
    Q_UNUSED(ctx)
    Q_UNUSED(kind)
    return QString::number(1 + records);
}

TfrmNumerazione::TfrmNumerazione(Context& ctx, QWidget* owner) : QDialog(owner), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmNumerazione"));
    setWindowTitle(QStringLiteral("Impostazione inizio numerazione contratti"));
}

void TfrmNumerazione::setRoute(const QString& word)
{
    m_route = word;
}

TfrmLogo::TfrmLogo(Context& ctx, QWidget* owner) : QDialog(owner), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmLogo"));
}
