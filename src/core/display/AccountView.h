#pragma once

#include <QMetaType>
#include <QString>

namespace Tallyglass {

// One remembered account, for account menus.
class AccountView
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER m_id CONSTANT)
    Q_PROPERTY(QString name MEMBER m_name CONSTANT)

public:
    AccountView() = default;
    AccountView(QString id, QString name)
        : m_id(std::move(id))
        , m_name(std::move(name))
    { }

    friend bool operator==(const AccountView &, const AccountView &) = default;

private:
    QString m_id;
    QString m_name;
};

} // namespace Tallyglass

Q_DECLARE_METATYPE(Tallyglass::AccountView)
