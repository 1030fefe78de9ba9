include("lib/space.js");
resize(1280, 720);
pressPlay();
followGuide(() => taskLine() !== "");
wait(2);
screenshot("/tmp/i29/space_task_1280.png");
print("guide " + guideFaults().join("; "));
resize(360, 780); wait(1);
screenshot("/tmp/i29/space_task_360.png");
