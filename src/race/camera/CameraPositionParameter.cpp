/*
 * Adds one sample of x and running time each frame, then writes the whole list on disabling. The
 * list is not cleared, so a second disabling writes the earlier samples again too.
 */
#include "race/camera/CameraPositionParameter.h"

#include "engine/Runtime.h"
#include "engine/base/Json.h"
#include "engine/scene/Node.h"
#include "engine/storage/Files.h"
#include "engine/time/Time.h"

namespace zv {

void CameraPositionParameter::Update() {
    time += Time::Delta();
    positionDataList.push_back({GetNode().Position().x, time});
}

void CameraPositionParameter::OnDisable() {
    Json posData = Json::Array();
    for (const PositionData& point : positionDataList)
        posData.Push(Json().Set("xPos", point.xPos).Set("time", point.time));
    WriteFileAtomically(Application::DataFolder() / "cameraPos.json", Json().Set("posData", posData).Dump());
}

}  // namespace zv
