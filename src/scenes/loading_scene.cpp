#include "database/database.h"
#include "scenes/scenes.h"
#include "scenes/widgets.h"

namespace spelltide {

void BuildLoadingScene(Scene& scene) {
  Z_Database& database = scene.camera().Add<Z_Database>();
  Object& canvas = scene.canvas();

  AddImage(canvas, "Backdrop", UiSprite("Backdrop"), {}, kScreenSize);
  AddPicture(canvas, "Glow", UiSprite("Glow"), {0, 150}, {900, 900}, palette::kTide.WithAlpha(0.16f));
  AddPicture(canvas, "Sigil", UiSprite("Sigil"), {0, 150}, {620, 620}, palette::kTide.WithAlpha(0.4f));
  AddPicture(canvas, "Logo", UiSprite("Logo"), {0, 150}, {660, 260});

  Text& caption = AddLabel(canvas, "Text_Loading", {0, -320}, {600, 44}, 30);
  caption.text = "불러오는 중...";
  database.Array_TextLanguage_Loading[1] = &caption;
  database.Img_LoadingBarFront = &AddBar(canvas, "Img_LoadingBarFront", {0, -375}, {520, 22}, palette::kTide);
  database.Img_LoadingBarFront->fill_amount = 0;
  Text& notice = AddParagraph(canvas, "Text_LoadingNotice", {0, -455}, {660, 70}, 21, palette::kFaded);
  notice.text = "게임 데이터는 이 기기에 저장됩니다.\n게임을 삭제하거나 초기화하면 모든 기록이 사라집니다.";
  database.Array_TextLanguage_Loading[2] = &notice;

  database.Img_Fade = &AddCover(canvas, "Img_Fade", Black());
}

}  // namespace spelltide
