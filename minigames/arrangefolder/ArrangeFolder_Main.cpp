/*
 * Runs folder sorting from the deal to the closing timeline. Start deals the folders, Play
 * switches input on, and Update turns mouse press, hold and release into picking up, dragging and
 * dropping. A drop checks the stacks and clears isPlay once they are sorted; the timeline then
 * waits for a folder's move to end and call TweenExit. ContinueButton skips the rest by sorting
 * the folders itself. A stack's place in folderArray, its id and the id of its folders are the
 * same number, and dragging depends on that.
 */
#include "minigames/arrangefolder/ArrangeFolder_Main.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/InputState.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "shell/base/tools/ManagementTool.h"

// No list is longer than six, so a deal fits the eight slots of a stack. Each index occurs four or
// five times in a deal, so all folders of one index also fit in a single stack.
const std::array<std::array<std::vector<int>, 4>, 3> ArrangeFolder_Main::kDeals{{
    {{{0, 0, 1, 2, 1}, {0, 1, 3, 0}, {2, 3, 2, 3, 3}, {1, 2}}},
    {{{1, 1, 3, 0}, {2, 3, 1, 3, 3}, {2, 0}, {0, 0, 2, 2, 2, 1}}},
    {{{1, 2, 1, 3}, {0}, {1, 3, 2, 0, 2, 3}, {0, 0, 1, 3, 2}}},
}};

void ArrangeFolder_Main::Start() {
    if (continueButton) {
        continueButton->onClick.Add(this, [this] { ContinueButton(); });
        continueButton->gameObject().SetActive(false);
    }
    // moveLayer is left out: it is only the surface that Hold casts against to place a dragged
    // folder.
    engine::Physics::AddTouchLayers(folderLayer | folderArrayLayer);
    const int deal = engine::Random::Range(0, static_cast<int>(kDeals.size()));
    for (int stack = 0; stack < 4; ++stack) {
        FolderArrayInit(stack, kDeals[static_cast<std::size_t>(deal)][static_cast<std::size_t>(stack)]);
    }
}

void ArrangeFolder_Main::FolderArrayInit(int index, const std::vector<int>& a) {
    // The copies are created under the first stack, so nothing is dealt without it; the stack's
    // Init then moves them to their own parent.
    if (static_cast<std::size_t>(index) >= folderArray.size() || !folderArray[0]) return;
    ArrangeFolder_FolderArray* stack = folderArray[static_cast<std::size_t>(index)].Get();
    if (stack == nullptr) return;
    std::vector<engine::GameObject*> copies;
    for (int entry : a) {
        // An entry without a prefab is skipped and the rest of the list is still dealt.
        if (entry < 0 || static_cast<std::size_t>(entry) >= folderObjects.size()) continue;
        engine::GameObject* copy =
            folderObjects[static_cast<std::size_t>(entry)].Instantiate(&folderArray[0]->transform());
        if (copy != nullptr) copies.push_back(copy);
    }
    // Each folder of the stack gets this callback, so TweenExit is called after every completed
    // MoveTween, not just the winning one.
    stack->Init(index, copies, [this] { TweenExit(); });
}

void ArrangeFolder_Main::Play() {
    isPlay = true;
    engine::Tweens::NewSequence()
        .SetTarget(this)
        .AppendInterval(kSkipDelay)
        .AppendCallback([this] {
            if (continueButton) continueButton->gameObject().SetActive(true);
        });
}

void ArrangeFolder_Main::Click() {
    if (mainAudioSource && clickAudioClip) mainAudioSource->PlayOneShot(clickAudioClip);
}

void ArrangeFolder_Main::Update() {
    if (!isPlay || !mainCamera) return;
    if (ManagementTool::IsPointerOverGameObject()) {
        // The release is never lost: a folder let go over the interface goes home.
        if (isSelectFolder && engine::Input::GetMouseButtonUp(0)) {
            SendHeldFolderHome();
            IsGameWins();
        }
        return;
    }
    const engine::Ray ray = mainCamera->ScreenPointToRay(engine::Input::mousePosition().XY());
    // The order lets a press and a release in the same frame both count, because Press sets
    // isSelectFolder before Release tests it.
    if (engine::Input::GetMouseButtonDown(0)) Press(ray);
    if (engine::Input::GetMouseButton(0) && isSelectFolder) Hold(ray);
    if (engine::Input::GetMouseButtonUp(0) && isSelectFolder) Release(ray);
}

void ArrangeFolder_Main::Press(const engine::Ray& ray) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, engine::Physics::kInfinity, folderLayer)) return;
    ArrangeFolder_Folder* folder = hit.collider->GetComponent<ArrangeFolder_Folder>();
    selectFolder = folder;
    isSelectFolder = folder != nullptr;
    if (folder == nullptr) return;
    // Emptying the slot lets the folder be dropped back into it. The folder keeps its id and
    // index, which are its way home.
    if (static_cast<std::size_t>(folder->id) < folderArray.size() &&
        folderArray[static_cast<std::size_t>(folder->id)]) {
        folderArray[static_cast<std::size_t>(folder->id)]->RemoveFolder(folder->index);
    }
    // A move still running would compete with the drag for the folder's position.
    folder->StopMove();
    Click();
}

void ArrangeFolder_Main::Hold(const engine::Ray& ray) {
    engine::RaycastHit hit;
    // A ray that misses the drag surface leaves the folder where it last was.
    if (!engine::Physics::Raycast(ray, hit, engine::Physics::kInfinity, moveLayer)) return;
    if (ArrangeFolder_Folder* folder = selectFolder.Get()) {
        folder->transform().SetPosition(hit.point + engine::Vector3{0, -0.1f, 0});
    }
}

void ArrangeFolder_Main::Release(const engine::Ray& ray) {
    ArrangeFolder_Folder* folder = selectFolder.Get();
    engine::RaycastHit hit;
    ArrangeFolder_FolderArray* stack = nullptr;
    // Casting against the stack layer alone keeps the dragged folder, which is on the folder layer
    // and under the pointer, from being hit instead.
    if (engine::Physics::Raycast(ray, hit, engine::Physics::kInfinity, folderArrayLayer)) {
        stack = hit.collider->GetComponent<ArrangeFolder_FolderArray>();
    }
    if (folder != nullptr) {
        // Neither Press nor Hold changes the id, so it still names the stack the folder came from.
        ArrangeFolder_FolderArray& home = *folderArray[static_cast<std::size_t>(folder->id)];
        if (stack != nullptr) {
            stack->SetFolderObject(*folder, home);
            Click();
        } else {
            folder->GoOrigin(home);
        }
    }
    selectFolder = nullptr;
    isSelectFolder = false;
    // The folder already has its slot again, though it is still gliding there, so the check counts
    // it. If the game is won, isPlay is false by the time that glide ends, and TweenExit goes
    // ahead.
    IsGameWins();
}

void ArrangeFolder_Main::SendHeldFolderHome() {
    // With nothing held, only the selection is cleared, so ContinueButton need not test for a drag
    // first.
    if (ArrangeFolder_Folder* folder = selectFolder.Get()) {
        folder->GoOrigin(*folderArray[static_cast<std::size_t>(folder->id)]);
    }
    selectFolder = nullptr;
    isSelectFolder = false;
}

void ArrangeFolder_Main::IsGameWins() {
    for (const auto& stack : folderArray) {
        // Each stack is judged on its own: an empty one passes, and one colour spread over two
        // stacks still wins.
        if (stack && !stack->IsSameType()) return;
    }
    isPlay = false;
}

void ArrangeFolder_Main::TweenExit() {
    // Moves that end during play also arrive here and must not start the ending.
    if (isPlay) return;
    // Drops may have left gaps between folders, so the stacks are packed before the timeline
    // plays.
    for (const auto& stack : folderArray) {
        if (stack) stack->SortTween();
    }
    if (continueButton) continueButton->gameObject().SetActive(false);
    if (timeline2) timeline2->Play();
}

void ArrangeFolder_Main::ContinueButton() {
    // A held folder is in no slot, so without this the sweep below would miss it.
    SendHeldFolderHome();
    isPlay = false;
    // All slots are emptied before any is filled again, so no folder can be overwritten before it
    // has been collected.
    for (const auto& stack : folderArray) {
        if (!stack) continue;
        for (int slot = 0; slot < ArrangeFolder_FolderArray::kSlots; ++slot) {
            ArrangeFolder_Folder* folder = stack->folders[static_cast<std::size_t>(slot)].Get();
            if (folder == nullptr) continue;
            allColor.emplace_back(folder);
            folder->transform().SetParent(nullptr, true);
            stack->folders[static_cast<std::size_t>(slot)] = nullptr;
        }
    }
    // Blue, Red, Green, Orange by value: the stack each colour goes to.
    constexpr std::array<int, 4> kStackOf{0, 3, 1, 2};
    // The next free slot for each colour. Three red folders, value 1, go to stack 3 and take slots
    // 0, 1 and 2.
    std::array<int, 4> counters{};
    for (const auto& handle : allColor) {
        ArrangeFolder_Folder* folder = handle.Get();
        if (folder == nullptr) continue;
        const auto colour = static_cast<std::size_t>(folder->folderColor);
        const int stackIndex = kStackOf[colour];
        if (static_cast<std::size_t>(stackIndex) >= folderArray.size()) continue;
        ArrangeFolder_FolderArray* stack = folderArray[static_cast<std::size_t>(stackIndex)].Get();
        const int slot = counters[colour]++;
        if (stack == nullptr || slot >= ArrangeFolder_FolderArray::kSlots) continue;
        stack->folders[static_cast<std::size_t>(slot)] = folder;
        folder->SetArray(stackIndex, slot, stack->transform());
    }
    if (continueButton) continueButton->gameObject().SetActive(false);
    if (timeline2) timeline2->Play();
}
