#pragma once

// The base of every card window's test: a fresh context, a stand-in main menu for closing to,
// the card on screen, and the ways a test types into it and clicks it.

#include "Find.h"
#include "TestContext.h"
#include "forms/CardWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

#include <memory>

class CardTest : public QObject {
protected:
    explicit CardTest(const char* mainField) : m_mainField(mainField) {}

    // Call from init(): a fresh context, then the card made by make on screen.
    template <class Make> void start(Make make)
    {
        m_ctx = std::make_unique<TestContext>();
        m_menu = std::make_unique<QWidget>();
        m_ctx->windows.add(Area::Avvio, m_menu.get());
        show(make(m_ctx->context));
    }
    void show(std::unique_ptr<CardWindow> card)
    {
        m_card = std::move(card);
        m_card->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_card.get()));
    }
    // Call from cleanup().
    void stop()
    {
        m_card.reset();
        m_menu.reset();
        m_ctx.reset();
    }

    // A control of the card; without a name, the card's first field.
    template <class T = QLineEdit> T* field(const char* name = nullptr)
    {
        return child<T>(m_card.get(), QString::fromLatin1(name ? name : m_mainField));
    }
    // Types into a field as a user would, key by key, after giving it the focus.
    void type(const char* name, const QString& text)
    {
        QWidget* w = field<QWidget>(name);
        w->setFocus();
        typeText(w, text);
    }
    void click(const char* name) { QTest::mouseClick(field<QToolButton>(name), Qt::LeftButton); }
    // The mouse moving over a control, as the status line's hints see it.
    static void moveOver(QWidget* w)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }

    std::unique_ptr<TestContext> m_ctx;
    std::unique_ptr<QWidget> m_menu; // where closing a card goes
    std::unique_ptr<CardWindow> m_card;

private:
    const char* m_mainField;
};
