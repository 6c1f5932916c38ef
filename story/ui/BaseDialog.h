#pragma once
#include <functional>

#include "engine/object/Component.h"

// A dialog that zooms in when it starts and removes itself when closed.
class BaseDialog : public gh::Component {
  public:
    void Initialize(std::function<void()> closeAction) { this->closeAction = std::move(closeAction); }
    // Zooms out, then calls the close action and destroys the dialog.
    void Close();

    void Start() override;
    void OnDestroy() override;

  private:
    void StopAnsweringBack();

    std::function<void()> closeAction;
    int backHandler_ = 0;  // while open, the back key closes it
};
