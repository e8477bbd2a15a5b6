/*
 * Runs one account request at a time through an overlay. choose() keeps the callback and fills the
 * view; a typed name or a known row goes through accept(), the close button straight to finish(),
 * which hides the view and reports.
 */
#include "platform/AccountChooser.h"

#include "platform/Files.h"

#include <QCryptographicHash>

namespace korvi::platform {
namespace {

constexpr int namesKept = 3;
constexpr int idDigits = 20;

QString namesPath() { return folders().data + "/stand-in-accounts.json"; }

QStringList usedNames() {
    // A missing or unreadable file counts as an empty list.
    return parseRecord<QStringList>(readFile(namesPath()).value_or(QByteArray())).value_or(QStringList());
}

void noteName(const QString& name) {
    QStringList names = usedNames();
    // Removing the name first moves a repeated one to the front: A, B, C becomes C, A, B after C,
    // and D, A, B after D.
    names.removeAll(name);
    names.prepend(name);
    replaceFile(namesPath(), recordText(QStringList(names.mid(0, namesKept))).toUtf8());
}

ProviderAccount accountOf(const QString& provider, const QString& name) {
    // Lower case gives "Ann" and "ann" the same id, and the provider's name keeps equal names
    // apart between providers.
    const QByteArray identity = (provider + '/' + name.toLower()).toUtf8();
    const QString id = QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex().left(idDigits);
    return {.id = id, .name = name, .email = id + "@stand-in.invalid"};
}

} // namespace

void AccountChooser::onCreate() {
    replaceInstance();
    const auto acceptTyped = [this] { accept(name_.text().simplified()); };
    listen(continue_.onClick, acceptTyped);
    listen(name_.onSubmit, acceptTyped);
    listen(name_.onEdited, [this](const QString& text) { continue_.setEnabled(!text.trimmed().isEmpty()); });
    listen(knownNames_.onAction, [this](int row, const QString&) { accept(knownNames_.at(row)["name"].toString()); });
    listen(close_.onClick, [this] { finish(std::nullopt); });
}

void AccountChooser::choose(const QString& provider, Callback<std::optional<ProviderAccount>> onChosen) {
    onChosen_ = std::move(onChosen);
    provider_.setText(provider);
    name_.setText({});
    continue_.setEnabled(false);
    knownNames_.clear();
    for (const QString& name : usedNames()) knownNames_.append({{"name", name}});
    view_.show();
}

void AccountChooser::accept(const QString& name) {
    // Submitting from the field doesn't go through the disabled button, so an empty name can get
    // here.
    if (name.isEmpty()) return;
    noteName(name);
    finish(accountOf(provider_.text(), name));
}

void AccountChooser::finish(const std::optional<ProviderAccount>& account) {
    view_.hide();
    // The member is emptied before the call, so the receiver may call choose() again without
    // losing its new callback.
    std::exchange(onChosen_, {})(account);
}

} // namespace korvi::platform
