#pragma once

#include <string>

class QWidget;

namespace tervalo {

enum class SaveAnswer { Save, Discard, Cancel };

// Where the windows' messages and questions end up: modal boxes in the program, stderr when the
// program renders a screenshot, a recorder in tests.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    // A message with an OK button; returns when it has been dismissed.
    virtual void Show(const std::string& text, const std::string& title) = 0;
    // The same with a detail below the text (the system's reason for a failure); the text alone
    // where a sink has no place for it.
    virtual void ShowDetailed(const std::string& text, const std::string& title,
                              const std::string& /*detail*/) {
        Show(text, title);
    }
    // A question with Yes and No buttons; true for Yes.
    virtual bool Ask(const std::string& text, const std::string& title) = 0;
    // A question with Save, Discard and Cancel buttons.
    virtual SaveAnswer AskSave(const std::string& text, const std::string& title) = 0;
};

// Modal QMessageBox over the active window (or the given fallback parent).
class MessageBoxSink : public MessageSink {
public:
    explicit MessageBoxSink(QWidget* fallbackParent = nullptr) : parent_(fallbackParent) {}
    void Show(const std::string& text, const std::string& title) override;
    // The detail is the box's informative text, below the message.
    void ShowDetailed(const std::string& text, const std::string& title,
                      const std::string& detail) override;
    bool Ask(const std::string& text, const std::string& title) override;
    SaveAnswer AskSave(const std::string& text, const std::string& title) override;

private:
    QWidget* Parent() const;
    QWidget* parent_;
};

// One line per message on stderr; questions are answered No (Cancel).
class StderrSink : public MessageSink {
public:
    void Show(const std::string& text, const std::string& title) override;
    bool Ask(const std::string& text, const std::string& title) override;
    SaveAnswer AskSave(const std::string& text, const std::string& title) override;
};

} // namespace tervalo
