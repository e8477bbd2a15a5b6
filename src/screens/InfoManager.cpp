/*
 * Opens information windows by name, and on closing reports back to the component that asked.
 */
#include "screens/InfoManager.h"

namespace korvi {

InfoManager::InfoManager(const QString& name)
    : infoName(name), window("info." + name), infoText(window.name() + ".text"), closeButton(window.name() + ".close") {
}

void InfoManager::onCreate() {
    // Each new window rebuilds the shared list, so the last one created completes it. Destroyed
    // windows may remain in it, hence the handle test in Open.
    instances = scenes().findAll<InfoManager>();
    listen(closeButton.onClick, &InfoManager::CLose);
}

void InfoManager::Open(const QString& infoName, Handle<Component> sender, const QString& message, const QString& info) {
    for (const auto& instance : instances)
        if (instance && instance->infoName == infoName) return instance->OpenWindow(std::move(sender), message, info);
    Log::warning("There is no InfoManager with name " + infoName);
}

void InfoManager::OpenWindow(Handle<Component> newSender, const QString& newMessage, const QString& info) {
    sender = std::move(newSender);
    message = newMessage;
    if (!info.isEmpty()) infoText.setText(info);
    window.show();
}

void InfoManager::CLose() {
    // Hidden before the message goes out, because the receiver may open this window again.
    window.hide();
    const Handle<Component> receiver = std::exchange(sender, nullptr); // a second tap must not send it again
    if (receiver && !message.isEmpty()) receiver->object().sendMessage(QString(message));
}

} // namespace korvi
