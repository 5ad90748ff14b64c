/*
 * Fills the update prompt and rewires its two buttons at each showing, so that it can be shown
 * again with another message, link or mandatory flag.
 */
#include "online/config/UpdatePopupUI.h"

#include "engine/Runtime.h"
#include "engine/base/Log.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace zv {

void UpdatePopupUI::Bind(Binder& bind) {
    bind.Field("messageText", messageText);
    bind.Field("updateButton", updateButton);
    bind.Field("closeButton", closeButton);
}

void UpdatePopupUI::ShowUpdate(const std::string& message, const std::string& link, bool mandatory) {
    messageText->SetPlainText(message);
    GetNode().SetActive(true);
    // Handlers of an earlier showing go first, or one click would open the old link as well as the
    // new.
    updateButton->Clicked.RemoveAll(this);
    // The link is captured by copy because the parameter is a reference that may end with the
    // call.
    updateButton->Clicked.Add(this, [link] {
        if (!Application::OpenLink(link)) Log::Warn("The store page '{}' could not be opened", link);
    });
    closeButton->GetNode().SetActive(!mandatory);
    closeButton->Clicked.RemoveAll(this);
    if (!mandatory) closeButton->Clicked.Add(this, [this] { GetNode().SetActive(false); });
}

}  // namespace zv
