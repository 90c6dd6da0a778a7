// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuItemAccessible.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QMenu>
#include <QPointer>

namespace {

// Presents one action of a menu to assistive technology as an item that can be read and pressed.
// accessibleFor creates it when Qt asks for an action's interface, and a press goes through
// doAction to the action's own trigger. Both pointers are guarded, so isValid() turns false once
// the menu or the action is destroyed; role, text, rect and state use them unchecked and need it
// to hold.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QMenu* menu, QAction* action) : m_menu(menu), m_action(action) {}

    bool isValid() const override { return m_menu && m_action; }
    QObject* object() const override { return m_action; }
    QWindow* window() const override { return m_menu ? m_menu->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_menu.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QAccessible::Role role() const override
    {
        return m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return {};
        QString name = m_action->text();
        // Drops the mnemonic marker, so "&Open" is read as "Open"; the action keeps its own text.
        return name.remove(QLatin1Char('&'));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        const QRect local = m_menu->actionGeometry(m_action);
        // actionGeometry is relative to the menu, while accessibility clients expect screen
        // coordinates.
        return local.translated(m_menu->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !m_menu->isVisible() || !m_action->isVisible();
        // An action cannot hold keyboard focus, so the menu's highlighted item is reported as
        // focused.
        state.focused = m_menu->activeAction() == m_action;
        state.disabled = m_action->isSeparator() || !m_action->isEnabled();
        state.checkable = m_action->isCheckable();
        state.checked = m_action->isChecked();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the action interface is the second base, and its address differs from
        // that of the object itself.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override
    {
        return m_action->isSeparator() ? QStringList() : QStringList{pressAction()};
    }
    void doAction(const QString& name) override
    {
        // Queued, so the caller gets its answer before the action's handler runs; if the action is
        // destroyed first, the call is dropped.
        if (name == pressAction() && m_action->isEnabled())
            QMetaObject::invokeMethod(m_action.data(), &QAction::trigger, Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QMenu> m_menu;
    QPointer<QAction> m_action;
};

// Returning null leaves the object to Qt's other factories. That covers anything but an action,
// actions that open a submenu, and actions that sit in no menu. One placed in several menus is
// tied to the first found.
QAccessibleInterface* accessibleFor(const QString&, QObject* object)
{
    auto* action = qobject_cast<QAction*>(object);
    if (!action || action->menu())
        return nullptr;
    for (QObject* holder : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder))
            return new MenuItemAccessible(menu, action);
    return nullptr;
}

} // namespace

void installMenuItemAccessibility()
{
    // A static local is initialised once, so repeated calls install a single factory; the comma
    // supplies a value, as installFactory returns none.
    static const bool installed = (QAccessible::installFactory(accessibleFor), true);
    Q_UNUSED(installed);
}
