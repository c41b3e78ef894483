// The spirits that float by the mage and fire in turn, and the familiar that they can become.
#include "player/aiming.h"
#include "player/ally_unit.h"
#include "player/combinations.h"
#include "player/pacing.h"

namespace spelltide {
namespace {

// These are the second index into SpriteList_UnitSpiritMotion; the frame is the first.
constexpr int kPlainLook = 1, kBarrageLook = 2, kFamiliarLook = 3;
// Frames 0 to 2 are the floating loop and 3 is the firing frame, so the loop's remainder never
// reaches it.
constexpr int kFloatingFrames = 3, kFiringFrame = 3;

// Places come in pairs, given by the one on the right. An odd spirit out floats over his head.
constexpr Vec2 kOverhead{0, 0.55f};
constexpr Vec2 kHip{0.3f, -0.19f}, kSide{0.38f, 0.075f}, kCrown{0.125f, 0.55f};
constexpr Vec2 kShoulder{0.3f, 0.34f}, kCloseShoulder{0.24f, 0.343f};
// The row is the number of spirits shown and the column is the pair. Odd rows leave out the last
// spirit, which goes overhead, so row 1 is empty. The count must not exceed kSpirits.
constexpr Vec2 kPairs[kSpirits + 1][kSpirits / 2] = {
    {},
    {},
    {kSide},
    {kSide},
    {kSide, kShoulder},
    {kSide, kCloseShoulder},
    {kSide, kCloseShoulder, kCrown},
    {kHip, kSide, kCloseShoulder},
    {kHip, kSide, kShoulder, kCrown},
};

// Spirits count from 1, with odd ones on the left and even ones on the right. Of 3 spirits, 1 and
// 2 share kSide mirrored, and 3 is odd and last, so it goes overhead. That test must precede the
// table lookup, which has no pair for it.
Vec2 PlaceOf(int spirit, int count) {
  const bool left = spirit % 2 == 1;
  if (left && spirit == count) return kOverhead;
  const Vec2 pair = kPairs[count][(spirit - 1) / 2];
  return {left ? -pair.x : pair.x, pair.y};
}

}  // namespace

// Adapts the freshly computed spirit values in place. Running it again without computing them anew
// would shorten the barrage interval or lengthen the familiar's wait a second time.
void C_Battle_AllyUnit::ControlSpirits() {
  if (Owns(Combination::Familiar)) return BecomeFamiliar();

  spirit_look_ = kPlainLook;
  if (Owns(Combination::SpiritBarrage)) {
    // Adding the two restores the full round that ComputeSpirits split, so it must be read before
    // both are overwritten. A round of 2 with 4 spirits gives 2 / (1.2 + 3), about 0.48 between
    // shots.
    const float round = UnitApply_SpiritASpeed + UnitApply_SpiritDSpeed;
    BulletID_Spirit = BulletId::SpiritBarrage;
    UnitApply_SpiritDSpeed = AtLeast(round / (1.2f + UnitApply_SpiritNum * 0.75f), 0.02f);
    UnitApply_SpiritASpeed = 0;
    spirit_look_ = kBarrageLook;
  }
  if (UnitApply_Spirit_P == 0) UnitApply_SpiritNum = 0;
  // The place table ends at kSpirits, so a larger count leaves the shown spirits and the routine
  // as they are. The attack routine still gives the extra turns.
  if (UnitApply_SpiritNum > kSpirits) return;

  // Read before ShowSpirits overwrites the flags. It lets a running attack go on undisturbed when
  // the count merely changes.
  const bool had_any = IsSpirit_P[1];
  ShowSpirits(static_cast<int>(UnitApply_SpiritNum));
  if (UnitApply_SpiritNum == 0) {
    Stop(&Self::Play_Spirit_Attack);
  } else if (!had_any) {
    Start(&Self::Play_Spirit_Attack);
  }
}

// One spirit with the fire of all.
void C_Battle_AllyUnit::BecomeFamiliar() {
  if (UnitApply_Spirit_P == 0) UnitApply_SpiritNum = 0;
  BulletID_Spirit = BulletId::Familiar;
  // With 4 spirits this is 44 shots a round. With none it is 0, and the familiar's routine then
  // just waits.
  Apply_SpiritFireNum = UnitApply_SpiritNum * 11;
  // Must come before the shot interval is replaced, as it uses the old one. A round of 2 becomes a
  // wait of 6.
  UnitApply_SpiritASpeed = (UnitApply_SpiritASpeed + UnitApply_SpiritDSpeed) * 3;
  UnitApply_SpiritDSpeed = 0.03f;
  spirit_look_ = kFamiliarLook;
  ShowSpirits(1);
  Replace(IsFamiliar_P, &Self::Play_Spirit_Attack, &Self::Play_Familiar_Attack);
}

// Places all spirits anew, because a spirit's place depends on the count. The first sprite is set
// just for newly shown ones, and the others pick up a changed look at their next frame.
void C_Battle_AllyUnit::ShowSpirits(int count) {
  for (int spirit = 1; spirit <= kSpirits; ++spirit) {
    Object& body = *Obj_UnitSpirit[spirit];
    const bool shown = spirit <= count;
    body.position = AtDepth(shown ? PlaceOf(spirit, count) : Vec2{}, -1);
    if (!shown) {
      Stop(&Self::Play_Spirit_Motion, spirit);
    } else if (!IsSpirit_P[spirit]) {
      SpriteRenderer_Spirit[spirit]->sprite = DB::SpriteList_UnitSpiritMotion[0][spirit_look_];
      Start(&Self::Play_Spirit_Motion, spirit);
    }
    IsSpirit_P[spirit] = shown;
    body.SetActive(shown);
  }
}

void C_Battle_AllyUnit::ShowSpiritFiring(int spirit) {
  SpriteRenderer_Spirit[spirit]->sprite = DB::SpriteList_UnitSpiritMotion[kFiringFrame][spirit_look_];
  // Restarting the motion begins its wait afresh; otherwise the running one could replace the
  // firing frame too early.
  Stop(&Self::Play_Spirit_Motion, spirit);
  Start(&Self::Play_Spirit_Motion, spirit);
}

// It waits first, which leaves the firing frame up for that long.
Routine C_Battle_AllyUnit::Play_Spirit_Motion(int spirit) {
  for (int frame = 0;; frame = (frame + 1) % kFloatingFrames) {
    co_await Wait(0.2f);
    SpriteRenderer_Spirit[spirit]->sprite = DB::SpriteList_UnitSpiritMotion[frame][spirit_look_];
  }
}

// Each turn looks for its own target, and an empty search keeps the turn until an enemy is found.
// The stats are read again after each wait, so a new computation takes effect within the round.
Routine C_Battle_AllyUnit::Play_Spirit_Attack() {
  for (;;) {
    int turn = 1;
    do {
      const Object* target;
      while (!(target = NearestEnemy(object(), UnitApply_ShootingRange))) co_await Wait(kSearchAgain);
      for (int shot = 0; shot < Apply_SpiritFireNum; ++shot) {
        // The last spirit also takes the turns of any that there is no room for.
        if (turn <= kSpirits) ShowSpiritFiring(turn);
        PlayFireSound(BulletID_Spirit);
        Bullet_Create(*Obj_UnitSpirit[std::min(turn, kSpirits)], BulletID_Spirit, target->position.xy());
        co_await Wait(UnitApply_SpiritDSpeed);
      }
    } while (++turn <= UnitApply_SpiritNum);
    co_await Wait(UnitApply_SpiritASpeed);
  }
}

// Fires without looking for a target, two bullets a shot. 44 shots make 88 bullets over about 44 *
// 0.03 = 1.32.
Routine C_Battle_AllyUnit::Play_Familiar_Attack() {
  for (SoundPacer pacer(2);;) {
    for (int shot = 0; shot < Apply_SpiritFireNum; ++shot) {
      ShowSpiritFiring(1);
      if (pacer.Due()) PlayFireSound(BulletID_Spirit);
      for (int bullet = 0; bullet < 2; ++bullet) Bullet_Create(*Obj_UnitSpirit[1], BulletID_Spirit);
      co_await Wait(UnitApply_SpiritDSpeed);
    }
    co_await Wait(UnitApply_SpiritASpeed);
  }
}

}  // namespace spelltide
