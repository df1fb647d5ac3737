"""Results of jobs by key, shared between checkouts, and the workers that fill it."""

import fcntl
import multiprocessing
import os
import pickle
import time
import traceback
import zlib
from concurrent.futures import FIRST_COMPLETED, ProcessPoolExecutor, wait

from .jobs import AssetError

KEEP_UNUSED_SECONDS = 14 * 86400


class Cache:
    def __init__(self, folder):
        self._folder = folder
        folder.mkdir(parents=True, exist_ok=True)

    def has(self, job):
        return (self._folder / job.key).exists()

    def result(self, job):
        path = self._folder / job.key
        os.utime(path)
        return pickle.loads(zlib.decompress(path.read_bytes()))

    def fill(self, job):
        """Runs the job, unless another build gets there first: then waits for that one."""
        draft = self._folder / f"{job.key}.draft"
        with open(draft, "ab") as file:
            fcntl.flock(file, fcntl.LOCK_EX)
            if self.has(job):
                return
            file.truncate(0)
            file.write(zlib.compress(pickle.dumps(job.run(self.result)), 1))
            file.flush()
            os.replace(draft, self._folder / job.key)

    def drop_unused(self):
        oldest = time.time() - KEEP_UNUSED_SECONDS
        for path in self._folder.iterdir():
            try:
                if path.stat().st_mtime < oldest:
                    path.unlink()
            except FileNotFoundError:
                continue


# Workers inherit this by forking, so that a job's function need not be picklable.
_work = {}


def _run_in_worker(key):
    cache, job, product = _work[key]
    try:
        cache.fill(job)
    except AssetError as error:
        raise AssetError(f"{product}: {error}") from None
    except Exception:
        raise AssetError(f"{product}:\n{traceback.format_exc()}") from None


def make(products, cache, workers):
    """Brings the results of `products` (name, job) into the cache. Gives the number of jobs that were missing."""

    def collect(job, product):
        if job.key not in _work and not cache.has(job):
            _work[job.key] = (cache, job, product)
            for needed in job.inputs:
                collect(needed, product)

    _work.clear()
    for name, job in products:
        collect(job, name)
    if _work:
        _run_in_order({key: {needed.key for needed in job.inputs} & _work.keys() for key, (_, job, _) in _work.items()},
                      workers)
        cache.drop_unused()
    return len(_work)


def _run_in_order(waiting_for, workers):
    pool = ProcessPoolExecutor(max(workers, 1), multiprocessing.get_context("fork"))
    running, done = {}, set()
    try:
        while waiting_for or running:
            for key in [key for key, inputs in waiting_for.items() if inputs <= done]:
                del waiting_for[key]
                running[pool.submit(_run_in_worker, key)] = key
            for future in wait(running, return_when=FIRST_COMPLETED).done:
                future.result()
                done.add(running.pop(future))
    finally:
        pool.shutdown(cancel_futures=True)
