/*
 * Opens the storage window with one of two sets of rows, gives each row its product and keeps the
 * cash label current. Slider rows report their sales through the static OnSoldProduct, which finds
 * the window by m_Instance and shows the money where the thumb was.
 */
#include "windows/storage/WindowStorage.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "foundation/Database.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Placement.h"
#include "windows/WindowSupport.h"
#include "windows/storage/StorageRow.h"
#include "world/GameWorld.h"

void WindowStorage::Open() {
    WindowSupport::PauseTutorials(true);
    m_Instance = this;
    GameWindow::Open();
    m_CashPopUp->SetActive(false);

    // Read once per opening, so the set of rows stays the same until the window is opened again.
    const bool usesReader = Ormlyn_AccessibilityManager::IsEnabled();
    m_AccessibleButtonContainer->SetActive(usesReader);
    m_SliderRowContainer->SetActive(!usesReader);
    const SceneObject* container = usesReader ? m_AccessibleButtonContainer : m_SliderRowContainer;
    // Rows get consecutive enum values from Food on, in the order the container returns them.
    // Reordering EResourceType or adding a row therefore changes which product a row sells.
    int product = static_cast<int>(EResourceType::Food);
    for (StorageRow* row : container->GetComponentsInChildren<StorageRow>()) {
        row->InitSalesButton(static_cast<EResourceType>(product++));
    }
}

void WindowStorage::Close() {
    WindowSupport::PauseTutorials(false);
    GameWindow::Close();
}

void WindowStorage::OnFrame() {
    GameWindow::OnFrame();
    if (GameWorld::Instance) {
        m_CashLabel->SetText(GameWorld::GetMoneyAsString());
    }
}

void WindowStorage::OnSoldProduct(QVector2D screenPoint, quint64 money) {
    if (!m_Instance) {
        return;
    }
    // Switched off first, so that switching it on below restarts the tweens even if the last
    // sale's pop-up is still showing.
    m_Instance->m_CashPopUp->SetActive(false);
    m_Instance->m_CashPopUpAmountLabel->SetText(Database::GetFormattedMoneyString(money));
    Placement::SetScreenCenter(m_Instance->m_CashPopUp->Item(), screenPoint);
    m_Instance->m_CashPopUp->SetActive(true);
}
