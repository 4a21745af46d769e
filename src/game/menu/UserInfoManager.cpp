/*
 * Loads the player's name and avatar from the store, shows them and writes back what the player
 * picks. An avatar is stored on the click itself, a name only on OkBtnClicked; ShowAvatar and
 * AsingUserName then redraw from the store.
 */
#include "game/menu/UserInfoManager.h"

#include "engine/store/Store.h"
#include "game/menu/Choices.h"
#include "game/menu/VolumeControl.h"
#include "game/shared/Keys.h"
#include "game/shared/Layers.h"

namespace fern {

void UserInfoManager::OnCreate() {
  oldMask = Maincamera->cullingMask;
  nameField->SetValue(store::GetString(keys::PlayerName));
}

void UserInfoManager::OnStart() {
  ShowAvatar();
  AsingUserName();
  if (xpImage) xpImage->SetFillAmount(xpBarValue);
}

void UserInfoManager::OkBtnClicked() {
  PlayClick(*this);
  // An empty entry keeps the stored name.
  if (!textFieldText->text.empty()) store::SetString(keys::PlayerName, textFieldText->text);
  ShowAvatar();
  AsingUserName();
  Hide_UserInfo();
}

void UserInfoManager::ImageSelectBtnClicked(int imageNo) {
  selctedImage = imageNo;
  store::SetInt(keys::ImageNo, imageNo);
  ShowAvatar();
}

void UserInfoManager::AsingUserName() {
  nameField->SetValue(store::GetString(keys::PlayerName));
  nameTxt->text = store::GetString(keys::PlayerName, "Hunter");
}

void UserInfoManager::HIdeGunMask() {
  // Starts from the mask saved at creation, so repeated calls give the same result.
  Maincamera->cullingMask = oldMask & ~LayerBit(layers::Weapon);
}

void UserInfoManager::ShowAvatar() {
  const int chosen = store::GetInt(keys::ImageNo);
  choices::MarkOne(avatarImages, 0, chosen);
  // A stored number with no avatar leaves the menu picture unchanged.
  if (chosen < 0 || chosen >= std::ssize(avatarImages)) return;
  menuAvatar->Get<Image>()->sprite = avatarImages[chosen]->Child(1).Get<Image>()->sprite;
}

}  // namespace fern
