// Keeps the page's files in the browser, so that a second visit starts without downloading them and the
// page works offline. scripts/build-wasm.sh fills in the build's name: a new build is a new service
// worker, which keeps the new files at the next visit and drops the old ones.
"use strict";
const build = "@LUMBO_BUILD@";
const kept = `lumbo-${build}`;
// The closing page's licences are kept too; the source it links (lumbo-source.tar.gz) is not.
const files = ["./", "index.html", "ended.html", "manifest.webmanifest", "icon48.png", "lumbo.png",
               "LICENSE.txt", "LGPL-3.txt", "OFL.txt",
               `qtloader.js?v=${build}`, `lumbo.js?v=${build}`, `lumbo.wasm?v=${build}`];

self.addEventListener("install", (event) => {
  // The page registers this worker once the program runs and has put the program it downloaded into
  // this build's cache already: what is there is not downloaded again. Otherwise the browser's own cache
  // may still hold the files whose names carry the build (taken from there, they are not downloaded
  // twice). The small files without the build in their names are asked for afresh, since the browser's
  // cache may hold those of an earlier build.
  event.waitUntil((async () => {
    const cache = await caches.open(kept);
    const missing = [];
    for (const file of files)
      if (!file.includes("?v=") || !(await cache.match(file)))
        missing.push(new Request(file, { cache: file.includes("?v=") ? "force-cache" : "no-cache" }));
    await cache.addAll(missing);
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith("lumbo-") && name !== kept)
        await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin)
    return;
  event.respondWith((async () => {
    const cache = await caches.open(kept);
    const found = await cache.match(request, { ignoreVary: true });
    if (found)
      return found;
    // What is not kept comes from the server (the source that the closing page links, say); offline, a
    // visit to another address of the page (a query added to it) still starts the kept program.
    try {
      return await fetch(request);
    } catch (error) {
      const page = request.mode === "navigate" ? await cache.match("index.html") : undefined;
      if (page)
        return page;
      throw error;
    }
  })());
});
