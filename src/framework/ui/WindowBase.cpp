/*
 * Builds a window from its layout and takes it down again. StartLoad finds the asset and BuildFrom
 * instantiates it, sets its sorting, starts the open animation, adds the mask, fills in data and
 * hands it to GameUIManager::AddUI. OnClose goes the other way: it blocks input and calls
 * RemoveUI, which calls Dispose to destroy the layout at once or after the close animation.
 */
#include "framework/ui/WindowBase.h"

#include "framework/ui/GameUIManager.h"
#include "framework/ui/MaskScreenManager.h"
#include "framework/ui/ResourcesMgr.h"
#include "framework/ui/UICtrlBase.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace framework {

namespace {
// For the error line only: prefixes "UI/" and "Shop/" give "UI/, Shop/".
std::string JoinPrefixes() {
  std::string text;
  for (const std::string& prefix : ResourcesMgr::GetInstance()->loadExtraPath()) text += (text.empty() ? "" : ", ") + prefix;
  return text.empty() ? "(no asset path set)" : text;
}
}  // namespace

UICtrlBase* WindowBase::CtrlBase() const { return mCtrlBase.get(); }

// Needs className_ to be set already, since an empty UIName falls back to it. On false the caller
// drops the window before it is registered.
bool WindowBase::StartLoad(const std::string& UIName, std::shared_ptr<UIOpenWindowParameterBase> param) {
  mStrUIName = UIName.empty() ? className_ : UIName;
  mOpenParam = std::move(param);
  std::optional<std::string> path = ResourcesMgr::GetInstance()->FindAsset(mStrUIName);
  if (!path) {
    engine::Debug::LogError("GameUIManager: layout \"" + mStrUIName + "\" not found under " + JoinPrefixes() +
                            "; window " + className_ + " not opened");
    return false;
  }
  return BuildFrom(*path);
}

bool WindowBase::BuildFrom(const std::string& assetPath) {
  GameUIManager* manager = GameUIManager::GetInstance();
  std::string error;
  mPanelRoot = engine::Instantiate(assetPath, manager->transform(), &error);
  if (!mPanelRoot) {
    engine::Debug::LogError("GameUIManager: layout \"" + assetPath + "\" cannot be built (" + error + "); window " +
                            className_ + " not opened");
    return false;
  }
  engine::RectTransform* root = mPanelRoot->transform();
  // Taken before OnLoadSuccess, which puts the mask in as first child; read later, this would pick
  // the mask and the animation would scale it instead of the content.
  mAnimRoot = root->childCount() > 0 ? root->GetChild(0)->gameObject() : nullptr;
  mCtrlBase = mPanelRoot->GetComponent<UICtrlBase>();
  if (!mCtrlBase) {
    engine::Debug::LogError("GameUIManager: layout \"" + assetPath + "\" has no UICtrlBase controller on its root; window " +
                            className_ + " not opened");
    // The layout was already built under the manager, so it has to be removed here or it would
    // stay behind without a window.
    engine::DestroyImmediate(mPanelRoot.get());
    mPanelRoot.Reset();
    mAnimRoot.Reset();
    return false;
  }

  // Layer: the controller's priority, then the open order within it.
  if (engine::Canvas* canvas = mCtrlBase->ctrlCanvas.get()) {
    if (engine::Camera* camera = manager->UiCamera()) canvas->worldCamera = camera;
    canvas->overrideSorting = true;
    mSortingLayer = static_cast<int>(mCtrlBase->WindowPriority);
    // Provisional: GameUIManager::Open calls SetOpenOrder with the real counter once the window
    // has loaded.
    canvas->sortingOrder = SortingOrderFor(mSortingLayer, mOpenOrder);
    // Size the window over the screen now, so stretched children (the mask)
    // are laid out against the real size from their first frame.
    if (canvas->isRootCanvas()) canvas->UpdateRootTransform();
  }
  if (mCtrlBase->WindowOpenAnim == EWindowAnim::Scale && mAnimRoot) {
    engine::RectTransform* anim = mAnimRoot->transform();
    // Shrunk to nothing before the tween starts, so the content does not show at full size first.
    anim->SetLocalScale(0.f);
    engine::DOScale(anim, 1.f, mCtrlBase->OpenAnimTime)->SetEase(engine::Ease::OutBack)->SetUpdate(true);
  }
  OnLoadSuccess();
  RefreshData();
  manager->AddUI(this);
  return true;
}

void WindowBase::OnLoadSuccess() {
  if (mCtrlBase && mCtrlBase->m_UseMask) MaskScreenManager::GetInstance().Show(this, mCtrlBase->m_MaskAlpha);
}

void WindowBase::OnClose() {
  if (CloseAction) {
    // Moved out and cleared before the call, so an action that closes the window again does not
    // run twice.
    std::function<void()> action = std::move(CloseAction);
    CloseAction = nullptr;
    action();
  }
  // The closing window takes no more input.
  if (mCtrlBase && mPanelRoot) {
    // The layout can outlive this call while its close animation plays, and clicks must not reach
    // it in that time.
    engine::CanvasGroup* group = mPanelRoot->GetComponent<engine::CanvasGroup>();
    if (!group) group = mPanelRoot->AddComponent<engine::CanvasGroup>();
    group->interactable = false;
    group->blocksRaycasts = false;
  }
  GameUIManager::GetInstance()->RemoveUI(this);
}

void WindowBase::Dispose() {
  if (!mPanelRoot) return;
  if (GetWindowCloseAnim() == EWindowAnim::Scale && mAnimRoot) {
    engine::RectTransform* anim = mAnimRoot->transform();
    // Closing may interrupt the open animation; two tweens would then fight over the same scale.
    // The close starts from full size, even if the opening had only reached 0.4.
    engine::DOKill(anim);
    anim->SetLocalScale(1.f);
    // The callback holds the layout root and not this, because the manager may release the window
    // at the end of the frame, long before a 0.25 second tween ends. The root is tested again in
    // case something else destroyed it meanwhile.
    engine::Ref<engine::GameObject> root = mPanelRoot;
    engine::DOScale(anim, 0.f, mCtrlBase->CloseAnimTime)
        ->SetEase(engine::Ease::InBack)
        ->SetUpdate(true)
        ->OnComplete([root] {
          if (root) engine::Destroy(root.get());
        });
  } else {
    engine::Destroy(mPanelRoot.get());
  }
}

// The layer is kept from BuildFrom, so only the place within it changes.
void WindowBase::SetOpenOrder(int openOrder) {
  mOpenOrder = openOrder;
  if (mCtrlBase && mCtrlBase->ctrlCanvas) mCtrlBase->ctrlCanvas->sortingOrder = SortingOrderFor(mSortingLayer, openOrder);
}

EWindowAnim WindowBase::GetWindowOpenAnim() const { return mCtrlBase ? mCtrlBase->WindowOpenAnim : EWindowAnim::None; }
// None without a controller, so Dispose reads CloseAnimTime only when there is one.
EWindowAnim WindowBase::GetWindowCloseAnim() const { return mCtrlBase ? mCtrlBase->WindowCloseAnim : EWindowAnim::None; }

}  // namespace framework
