/*
 * Ties the profile panel to the stored name and avatar, and can take the weapon layer out of a
 * camera's view. The camera's mask is kept at creation, so the gun mask calls need that to have
 * run.
 */
#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextEntry.h"

namespace fern {

// The player's name and avatar.
class UserInfoManager : public Component {
 public:
  Ref<Object> userInfoPanel;
  // Child 0 of each is its mark and child 1 its picture.
  std::vector<Ref<Object>> avatarImages;
  Ref<Object> menuAvatar;
  Ref<TextEntry> nameField;
  // What OkBtnClicked stores as the name.
  Ref<Text> textFieldText;
  Ref<Text> nameTxt;
  Ref<Image> xpImage;
  // Given to xpImage once, at start.
  float xpBarValue = 0.5F;
  Ref<Camera> Maincamera;
  int selctedImage = 0;

  void OkBtnClicked();
  void ImageSelectBtnClicked(int imageNo);
  void AsingUserName();
  void Show_UserInfo() { userInfoPanel->SetActive(true); }
  void Hide_UserInfo() { userInfoPanel->SetActive(false); }
  void HIdeGunMask();
  void ShowGunMask() { Maincamera->cullingMask = oldMask; }

  void OnCreate() override;
  void OnStart() override;

 private:
  void ShowAvatar();

  LayerMask oldMask = 0;
};

}  // namespace fern
